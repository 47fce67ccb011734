/*
 * Scores the run under way so that a search can compare what different inputs achieve. The
 * constructor turns fixed preferences and the level's tasks into wishes, each a statistic counter
 * with a weight, a cap and perhaps the places of its objects. `points` weighs the counters, and
 * `missed` sets them against the places already passed. Both read the global statistic afresh, so
 * their results change as the run goes on.
 */
#include "solve/Goal.h"

#include "game/core/Presets.h"
#include "game/level_objects/Common.h"
#include "game/run/GameState.h"
#include "game/shared/Params.h"

namespace solve {

using namespace engine;
using namespace game;

namespace {

constexpr double RARE = 60;    // points for one of a few things
constexpr double COMMON = 12;  // for a nut, a jump or a shot
constexpr double USEFUL = 8;  // for a booster or a button, which may be needed further on than a search looks

Record presetOf(Record descriptor) {
    return Presets::presets()
        .getAllPresets()[descriptor.text("type")][descriptor.text("preset", Common::DEFAULT_PRESET_NAME)];
}

}  // namespace

double Goal::Wish::count() const {
    return GameState::getLevelStatistic().getValueByActionType(action, type);
}

Goal::Goal(const LevelData& level, const std::vector<TaskRecord>& tasks) {
    // These hold for each level, whatever its tasks. At a weight of 1, eight coins are worth one
    // booster.
    _wishes = {{"collect", "boosters", USEFUL},
               {"deactivate", "button", USEFUL},
               {"deactivate", "button1", USEFUL},
               {"deactivate", "coin", 1}};
    for (const TaskRecord& task : tasks)
        addTask(level, task);
}

double Goal::points() const {
    double sum = 0;
    // The cap stops the reward: with a weight of 12 and 3 as enough, a count of 5 adds 36, not 60.
    // A negative weight takes points away.
    for (const Wish& wish : _wishes)
        sum += wish.weight * std::min(wish.count(), wish.enough);
    return sum;
}

// With places at 100, 200 and 300, `x` at 250 and a count of 1, a wish adds 2 - 1 = 1. Wishes
// without places, or with enough counted, are left out.
double Goal::missed(double x) const {
    double sum = 0;
    for (const Wish& wish : _wishes)
        if (!wish.places.empty() && wish.count() < wish.enough)
            sum += static_cast<double>(std::count_if(wish.places.begin(), wish.places.end(),
                                                     [x](double place) { return place < x; })) -
                   wish.count();
    return sum;
}

bool Goal::isRestless() const {
    return _restless;
}

void Goal::addTask(const LevelData& level, const TaskRecord& task) {
    const Record preset = Params::getRootParams()["tasks"][task.preset];
    const std::string condition = preset.text("condition", "");
    const std::string action = preset.text("action", "");
    const double weight = task.type == "coin" || action == "hero" ? COMMON : RARE;

    if (preset.text("class") == "BoosterTask") {
        // Adds to the constructor's wish for the same counter: with one such task a booster brings
        // 120 + 8 = 128 points under "all", and -120 + 8 = -112 otherwise.
        Wish wish{"collect", "boosters", task.condition == "all" ? 2 * RARE : -2 * RARE};
        // Boosters to be avoided get no places, so `missed` does not count them.
        for (const LevelData::Entry& entry : level.entries)
            if (wish.weight > 0 && presetOf(*entry.record).has("boosters"))
                wish.places.push_back(entry.x * Common::CELL_SIZE);
        _restless = _restless || wish.weight < 0;
        _wishes.push_back(wish);
    } else if (condition == "less" || action == "hero") {
        _restless = _restless || task.type != "damage";
        // A "less" task keeps the cap of 1e9, so each further count costs points. The other kind
        // pays up to `task.value`.
        _wishes.push_back(condition == "less" ? Wish{action, task.type, -weight}
                                              : Wish{action, task.type, weight, task.value});
    } else {
        // "all" ignores `task.value` and uses a cap that no count is expected to reach, so each
        // object goes on paying.
        addObjects(level, task.type, weight, condition == "all" ? 1e9 : task.value);
    }
}

void Goal::addObjects(const LevelData& level, const std::string& taskName, double weight, double enough) {
    Wish wish{"deactivate", taskName, weight, enough};
    for (const LevelData::Entry& entry : level.entries) {
        const Record drop = presetOf(*entry.record)["ondestroy"];
        if (Common::getTaskName(*entry.record) == taskName)
            wish.places.push_back(entry.x * Common::CELL_SIZE);
        // What an object drops is counted at the object's own x. If both it and its drop bear the
        // name, the place is entered twice, once for each.
        if (drop && Common::getTaskName(drop) == taskName)
            wish.places.push_back(entry.x * Common::CELL_SIZE);
    }
    _wishes.push_back(std::move(wish));
}

}  // namespace solve
