#pragma once

#include "engine/framework/State.h"
#include "engine/runtime/Json.h"
#include "game/core/LevelStatistic.h"
#include "game/core/task/IRunningLevel.h"
#include "game/run/CoinMagnet.h"
#include "game/run/RunMetrics.h"
#include "game/run/UpdateList.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Armature;
class PlatformObject;
struct KeyEvent;
}  // namespace engine

namespace game {

class BaseBackground;
class DeveloperKeys;
class HeatStart;
class Hero;
class ILevel;
class IUpdatable;
class MultipleScoreBooster;
class RunEnding;
class RunHud;
class RunPause;
class RunStart;

/// One campaign level or one free run: builds its world, drives its frame, and is the one address for
/// objects, boosters and pause screens.
class GameState : public engine::State, private IRunningLevel {
public:
    static constexpr int MAX_NEW_OBJ_PER_FRAME = 3;

    /// Null while another state is current.
    static GameState* getState();
    /// Asserts that a run is current.
    static GameState& current();
    static LevelStatistic& getLevelStatistic() { return current()._levelStatistic; }

    /// Lets go of all that was loaded for a run.
    static void releaseAssets();

    GameState(std::shared_ptr<ILevel> level, bool freerun);
    ~GameState() override;

    void initialize() override;
    void update(double seconds) override;
    void destroy() override;

    Hero& getHero() const { return *_hero; }
    ILevel& getLevel() const { return *_level; }
    BaseBackground& getBackground() const { return *_background; }
    RunHud& hud() const { return *_hud; }
    bool isFreeRun() const { return _freerun; }
    /// The world's x at the left edge of the screen.
    double cameraLeft() const { return camera().corner().x; }

    /// The world stands still for a rescue offer or a win. The player's pause stops the engine instead.
    bool paused() const { return _paused; }
    void setPaused(bool paused) { _paused = paused; }

    // --- For the level and its objects ---

    /// The object takes itself out before it dies, which it may do from inside its update.
    void addToUpdatable(IUpdatable& object);
    void removeFromUpdatable(IUpdatable& object);

    /// Null when the background takes no decorations.
    engine::DisplayObjectPtr addBackground(engine::DisplayObjectPtr view, double offset, bool floor = false);
    void removeBackground(engine::DisplayObject& view, bool floor = false);
    void updateOffsetBackground(int delta);
    void recreateBackground(std::string_view backgroundName);
    /// To the left.
    void moveBullets(double dx);

    /// Holds the hero at `x` until `startAnimationFinish`.
    void startAnimationStart(double x);
    void startAnimationFinish();
    /// See `RunEnding::finishCross`.
    void finishCross(bool win);
    void finishAnimationFinish();
    bool isFinishing() const;

    void showTutorial(std::string_view textureName, double hideDelay, std::string_view side,
                      const std::string& title);
    void unconditionalRemoveTutorial();
    /// The player has told the hero to jump or shoot.
    void controlPressed();

    // --- For the hero, the HUD and the boosters ---

    void hideHud();
    void showHud();
    void updateEnergy(double thirds);
    void updateCog(unsigned nuts);
    void setBooster(double lifetime, std::string_view icon);
    void freeBooster();
    void showBoosterPopup(std::string_view type);
    void setMagnet(bool on, double coinsSpeed, double xBound) { _magnet = {on, coinsSpeed, xBound}; }
    void applySpeedUpBuster();
    void applyMultipleScoreBuster();
    /// `from` is where the text stands on the stage.
    void flyX2text(std::shared_ptr<engine::Armature> text, engine::Point from);

    // --- Pause and end ---

    /// The caller sets the engine playing.
    void unpause();
    void onBack(engine::KeyEvent& event);
    /// A loss may be met with a rescue offer, unless it is forced.
    void gameOver(bool win, bool force = false);
    RunEnding& ending() const { return *_ending; }

private:
    const LevelStatistic& statistic() const override { return _levelStatistic; }
    int calcObjects(std::string_view taskName) const override;
    int getBoosterCount() const override;

    void setUp();
    /// Names the file and the key path of an error met in `setUp`.
    std::string describe(const engine::DataError& error) const;
    void createWorld();
    void setBackground(std::string_view backgroundName);
    void setUpCamera();
    void streamFirstObjects();
    /// Those on the stage and those in the bars around it.
    void routeTouch(const engine::Touch& touch);

    void updateWorld(double seconds);
    void keepFloorUnderHero();

    std::shared_ptr<ILevel> _level;
    bool _freerun;
    LevelStatistic _levelStatistic;
    std::shared_ptr<Hero> _hero;
    std::shared_ptr<BaseBackground> _background;
    std::shared_ptr<engine::PlatformObject> _base;
    UpdateList _objectsForUpdate;
    CoinMagnet _magnet;
    RunMetrics _metrics;

    std::unique_ptr<RunHud> _hud;
    std::unique_ptr<RunStart> _start;
    std::unique_ptr<RunPause> _pause;
    std::unique_ptr<RunEnding> _ending;
    std::unique_ptr<DeveloperKeys> _developerKeys;
    std::unique_ptr<HeatStart> _heatStart;
    std::unique_ptr<MultipleScoreBooster> _multiScoreBooster;
    engine::Subscriptions _controls;

    bool _paused = false;
};

}  // namespace game
