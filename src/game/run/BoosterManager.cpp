/*
 * Runs at most one timed booster at a time. boosterStart creates it through the KINDS table, or
 * restarts the clock when the same type is already running; update adds up the time and ends it,
 * and both remove a booster through freeBooster. Records come from a catalogue whose texts are
 * localised once, in the constructor. init has to run before get.
 */
#include "game/run/BoosterManager.h"

#include "engine/display/Image.h"
#include "engine/runtime/Logger.h"
#include "engine/runtime/Singletons.h"
#include "game/core/PlayerData.h"
#include "game/core/localization/Local.h"
#include "game/core/utils/AnimUtils.h"
#include "game/run/GameState.h"
#include "game/run/Hero.h"
#include "game/run/boosters/DoubleGear.h"
#include "game/run/boosters/Gatling.h"
#include "game/run/boosters/Jetpack.h"
#include "game/run/boosters/Magnet.h"
#include "game/run/boosters/Nitro.h"
#include "game/run/boosters/Plane.h"
#include "game/run/boosters/Shield.h"
#include "game/shared/LoaderProvider.h"
#include "game/shared/Params.h"

#include <nlohmann/json.hpp>

namespace game {

using namespace engine;

namespace {

constexpr Logger logger{"BoosterManager"};

// A type needs both an entry in this table and a record in the catalogue; with either one absent,
// boosterStart logs an error and starts nothing.
struct Kind {
    std::string_view type;
    std::unique_ptr<IBooster> (*create)(Hero&, Record);
};

template <class Booster>
std::unique_ptr<IBooster> create(Hero& hero, Record record) {
    return std::make_unique<Booster>(hero, record);
}

constexpr Kind KINDS[] = {{"magnet", create<Magnet>},   {"shield", create<Shield>},
                          {"nitro", create<Nitro>},     {"plane", create<Plane>},
                          {"gatling", create<Gatling>}, {"double_gear", create<DoubleGear>},
                          {"jetpack", create<Jetpack>}};

JsonDocument localised(Record catalogue) {
    auto texts = std::make_shared<Json>(Json::object());
    for (const auto& [type, record] : catalogue.members()) {
        Json& copy = (*texts)[type] = *record.json();
        // Works on a copy, so the parameters keep their text keys. name and descr are always
        // written, as empty text where the record has none, while an absent box_descr stays absent
        // and can be told from an empty one.
        for (const char* key : {"name", "descr", "box_descr"})
            if (record[key] || key != std::string_view("box_descr"))
                copy[key] = record[key] ? Local::get(record.text(key)) : std::string();
    }
    return texts;
}

}  // namespace

void BoosterManager::init() {
    Singletons::create<BoosterManager>(Params::getRootParams()["boosters"]);
}

BoosterManager& BoosterManager::get() {
    return Singletons::require<BoosterManager>();
}

BoosterManager::BoosterManager(Record catalogue) : _catalogue(localised(catalogue)) {}

ArmaturePtr BoosterManager::getBoosterPopupArm(std::string_view type) const {
    const LoaderProvider& loaders = LoaderProvider::getInst();
    ArmaturePtr popUp = loaders.animLoader().getAsset("booster_popup");
    if (!popUp)
        return nullptr;
    const std::string picture = getBoosterByType(type).text("activateSWF", "");
    const TexturePtr texture = loaders.atlasLoader().getTexture(picture);
    if (!texture)
        logger.error("Failed to find texture {0}", picture);
    AnimUtils::replaceBoneWithSprite(*popUp, "icon")->add<Image>(texture);
    return popUp;
}

void BoosterManager::boosterStart(std::string_view type) {
    GameState& run = GameState::current();
    const Record record = getBoosterByType(type);
    const auto* kind =
        std::find_if(std::begin(KINDS), std::end(KINDS), [&](const Kind& k) { return k.type == type; });
    if (kind == std::end(KINDS) || !record)
        return logger.error("There is no timed booster {0}", type);
    if (run.getHero().isDead())
        return;

    const std::string icon = record.text("UIicon", "");
    // freeBooster empties _activeType, so a type whose time has run out counts as new here and is
    // created again.
    if (_activeType != type) {
        // Worked out before the running booster is freed, so that an exception here leaves that
        // one in place.
        const double lifetime = lifetimeOf(type);
        freeBooster(true);
        _active = kind->create(run.getHero(), record);
        // Taken from the table, whose text lasts as long as the program, and not from the caller's
        // argument.
        _activeType = kind->type;
        _lifetime = lifetime;
    }
    // Also reached when the type is already active: its time starts over, with the lifetime worked
    // out when it was created.
    _elapsed = 0;
    try {
        run.setBooster(_lifetime, icon);
    } catch (...) {
        // A booster that the bar cannot show is not given, so that the box that held it stays whole.
        freeBooster(true);
        throw;
    }
}

void BoosterManager::update(double seconds) {
    // Time is added only while a booster is active. With a lifetime of 10 and 9.9 elapsed, a step
    // of 0.2 gives 10.1 and ends it.
    if (_active && (_elapsed += seconds) >= _lifetime)
        freeBooster(false);
}

void BoosterManager::freeBooster(bool immediate) {
    _activeType = {};
    // Moved out first, so _active is already empty while onRemove runs and a nested call finds
    // nothing to free. The booster itself is destroyed at the end of this block, after the run has
    // been told.
    if (const auto booster = std::move(_active)) {
        booster->onRemove(immediate);
        GameState::current().freeBooster();
    }
}

// Gives the concrete class, to be compared with typeid(Magnet) and the like, and typeid(void) when
// no booster runs.
const std::type_info& BoosterManager::getActiveBoosterType() const {
    const IBooster* booster = _active.get();
    return booster ? typeid(*booster) : typeid(void);
}

double BoosterManager::lifetimeOf(std::string_view type) const {
    // A grade that the table lacks counts as the nearest below it.
    const Record grades = getBoosterByType(type)["lifetime"];
    // Grades are keyed "1", "2" and so on, and the table's size caps the player's. With the three
    // keys 1 to 3, grade 5 is read as 3, and grade 0 skips the loop and is raised to 1 at the end.
    int grade = std::min(PlayerData::get().boosterGrade(type), static_cast<int>(grades.size()));
    while (grade > 1 && !grades[std::to_string(grade)])
        --grade;
    return grades[std::to_string(std::max(grade, 1))].number("value");
}

}  // namespace game
