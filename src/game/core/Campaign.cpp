/*
 * Answers which campaign levels may start, how many stars they have and which icons their tasks
 * show. The level list is read once from the parameters, while progress comes from PlayerData.
 * activateTask chooses the current level, on which getTaskIcon and the just-won stars of
 * calcStarsForLevel depend. Icons are loaded on the first request, and requests made meanwhile
 * share that load.
 */
#include "game/core/Campaign.h"

#include "engine/runtime/Singletons.h"
#include "game/core/FolderJsonLoader.h"
#include "game/core/PlayerData.h"
#include "game/core/TaskManager.h"
#include "game/shared/AtlasLoader.h"
#include "game/shared/Params.h"

#include <algorithm>

namespace game {

using namespace engine;

namespace {

TaskRecord readTask(Record task) {
    return {task.text("id"),       task.text("icon", ""),   task.text("preset"),
            task.text("type", ""), task.number("value", 0), task.text("condition", "")};
}

CampaignLevel readLevel(Record record) {
    CampaignLevel level{record.text("name", ""), record.text("level")};
    for (const Record task : record["tasks"].items())
        level.tasks.push_back(readTask(task));
    // getLevelBlocker asks only whether this is set, not for its number, so a level without the
    // key must leave it unset.
    if (record["starsrequired"])
        level.starsrequired = record.integer("starsrequired");
    return level;
}

int countCompleted(const CampaignLevel& level) {
    const NameSet& completed = PlayerData::get().tasks();
    return static_cast<int>(std::ranges::count_if(
        level.tasks, [&](const TaskRecord& task) { return completed.contains(task.id); }));
}

int withFreeRunStars(double taskStars) {
    return toInt(taskStars + PlayerData::get().stars());
}

}  // namespace

void Campaign::init() {
    Singletons::create<Campaign>(Params::getRootParams()["params"]["campaign"]);
}

Campaign& Campaign::get() {
    return Singletons::require<Campaign>();
}

Campaign::Campaign(Record levels) {
    for (const Record level : levels.items())
        _levels.push_back(readLevel(level));
}

Campaign::~Campaign() = default;

std::optional<std::string> Campaign::getLevelPathById(int index) const {
    if (const CampaignLevel* level = levelAt(index))
        return "levels/" + level->level + ".json";
    return std::nullopt;
}

// For a path outside the campaign the old tasks are gone all the same, but the current level stays
// as it was.
bool Campaign::activateTask(std::string_view levelPath) {
    TaskManager::get().clearTasks();
    const int index = indexOf(levelPath);
    if (index < 0)
        return false;
    _curLevelIdx = index;
    TaskManager::get().createTasks(_levels[index].tasks);
    return true;
}

const CampaignLevel* Campaign::getLevelBlocker(std::string_view levelName) const {
    const int furthestOpened = PlayerData::get().currentLevel();
    // With the furthest opened level at 4 and the asked one at 7, this tests 7, 6, 5 and 4 and
    // returns the first gate met. An unknown level has index -1, and the loop does not start as
    // long as the furthest index is not negative.
    for (int index = indexOf(levelName); index >= furthestOpened; --index)
        if (_levels[index].starsrequired)
            return &_levels[index];
    return nullptr;
}

LockState Campaign::checkUnlock(std::string_view levelPath) const {
    const CampaignLevel* gate = getLevelBlocker(levelPath);
    const LockStates& stored = PlayerData::get().unlockedLevels();
    // A gate answers for the levels behind it: if one is found, its stored state is read and not
    // that of the asked level. Without a stored state, a gate means LOCKED and no gate means
    // NO_LOCK.
    const auto state = stored.find(gate ? gate->level : FolderJsonLoader::parseFileName(levelPath));
    if (state != stored.end())
        return state->second;
    return gate ? LOCKED : NO_LOCK;
}

bool Campaign::allowLevel(std::string_view levelPath) const {
    return checkUnlock(levelPath) != LOCKED;
}

int Campaign::calcStars() const {
    int stars = 0;
    for (const CampaignLevel& level : _levels)
        stars += countCompleted(level);
    return withFreeRunStars(stars);
}

int Campaign::calcAllStars() const {
    return withFreeRunStars(static_cast<double>(PlayerData::get().tasks().size()));
}

Campaign::LevelStars Campaign::calcStarsForLevel(int index) const {
    const CampaignLevel* level = levelAt(index);
    if (!level)
        return {};
    const int completed = countCompleted(*level);
    // A profile reset from the cheat menu drops the stars that the last run won, while the run's results
    // stay.
    const int just = index == _curLevelIdx ? TaskManager::get().justMadeTasksCount() : 0;
    // With 0 completed and 2 just made this gives 0 and 0, which keeps `just` within `completed`.
    return {completed, std::min(just, completed)};
}

Subscription Campaign::loadActiveIcons(std::function<void()> done) {
    if (_icons && _icons->isLoader()) {
        done();
        return {};
    }
    // No signal means no load under way, either because none was begun or because the last one
    // failed; a fresh loader then replaces the old. The load has to call back after this method
    // returns, since onIconsLoaded empties the pointer that is used below.
    if (!_waitingForIcons) {
        _waitingForIcons = std::make_unique<Signal<>>();
        _icons = std::make_shared<AtlasLoader>();
        _icons->load("assets/task.png", "assets/task.xml", [this] { onIconsLoaded(); });
    }
    return _waitingForIcons->connect(std::move(done));
}

// The signal moves into a local, which keeps it alive until all callbacks have run, even if one of
// them starts a new load.
void Campaign::onIconsLoaded() {
    // Whoever asks again from a callback, after a failure, waits for a load of its own.
    if (const std::unique_ptr<Signal<>> waiting = std::move(_waitingForIcons))
        waiting->emit();
}

TexturePtr Campaign::getTaskIcon(int taskIndex) const {
    const CampaignLevel* level = levelAt(_curLevelIdx);
    // levelAt gives null for the initial index of -1, so asking before any level is current is
    // allowed.
    if (!level || taskIndex < 0 || taskIndex >= std::ssize(level->tasks) || !_icons || !_icons->isLoader())
        return nullptr;
    return _icons->getTexture(level->tasks[taskIndex].icon);
}

const CampaignLevel* Campaign::levelAt(int index) const {
    return index >= 0 && index < std::ssize(_levels) ? &_levels[index] : nullptr;
}

// Both sides are base names without folder or extension. If two levels shared one, the first in
// the list would be found.
int Campaign::indexOf(std::string_view levelPath) const {
    const auto found =
        std::ranges::find(_levels, FolderJsonLoader::parseFileName(levelPath), &CampaignLevel::level);
    return found == _levels.end() ? -1 : static_cast<int>(found - _levels.begin());
}

}  // namespace game
