#pragma once

#include "engine/runtime/Signal.h"
#include "game/core/Profile.h"
#include "game/core/task/TaskRecord.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
struct Texture;
}

namespace game {

class AtlasLoader;

struct CampaignLevel {
    std::string name;   ///< of its act
    std::string level;  ///< the base name of its file
    std::vector<TaskRecord> tasks;
    std::optional<int> starsrequired;  ///< of a level behind a star gate
};

/// The hand-made levels in their order, their gates and their stars. Levels are told apart by base name, so
/// a path and a base name serve alike.
class Campaign {
public:
    using enum LockState;

    struct LevelStars {
        int completed = 0;
        int just = 0;  ///< those of `completed` that the last run won
    };

    static void init();
    static Campaign& get();

    explicit Campaign(engine::Record levels);
    ~Campaign();

    const std::vector<CampaignLevel>& getAllLevels() const { return _levels; }
    std::optional<std::string> getLevelPathById(int index) const;

    /// Of the level last made current; -1 before any.
    int getCurLevelIdx() const { return _curLevelIdx; }
    /// Clears the tasks; then, for a level of the campaign, makes it current and creates its own.
    bool activateTask(std::string_view levelPath);

    /// The nearest gate from that level back to the furthest one opened, or null.
    const CampaignLevel* getLevelBlocker(std::string_view levelName) const;
    LockState checkUnlock(std::string_view levelPath) const;
    /// Whether the level may start: the one question of every way into a level. A gate that has been opened
    /// lets it start also before the map has shown it opening, which a map without its movie never does.
    bool allowLevel(std::string_view levelPath) const;

    /// Those of the campaign's tasks, and those of free runs.
    int calcStars() const;
    /// The same, counting also stored tasks that the campaign does not list.
    int calcAllStars() const;
    LevelStars calcStarsForLevel(int index) const;

    /// Calls back when the task icons are there or have failed, unless the subscription has ended by then; at
    /// once, with nothing to hold, when they are loaded.
    engine::Subscription loadActiveIcons(std::function<void()> done);
    /// Of the current level's task at that position; null when there is none.
    std::shared_ptr<const engine::Texture> getTaskIcon(int taskIndex) const;

private:
    /// Null outside the list.
    const CampaignLevel* levelAt(int index) const;
    int indexOf(std::string_view levelPath) const;
    void onIconsLoaded();

    std::vector<CampaignLevel> _levels;
    int _curLevelIdx = -1;
    std::shared_ptr<AtlasLoader> _icons;
    /// Those who asked during the load that is under way; null while none is.
    std::unique_ptr<engine::Signal<>> _waitingForIcons;
};

}  // namespace game
