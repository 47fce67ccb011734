/*
 * Runs two module streams and turns camera movement into score. In a frame preUpdateLevel() comes
 * before the world moves and may swap modules; updateLevel() comes after, counting the distance
 * and then letting both streams work. They share _previousCamera, which a swap must move back
 * along with the world. The distance run also decides when a newly drawn module may show its
 * chest.
 */
#include "game/run/FreeRunLevel.h"

#include "engine/display/Stage.h"
#include "engine/runtime/Logger.h"
#include "game/core/BackgroundsData.h"
#include "game/level_objects/RenderOrder.h"
#include "game/run/BoosterManager.h"
#include "game/run/FreeRunParams.h"
#include "game/run/GameState.h"
#include "game/run/Hero.h"
#include "game/run/boosters/Nitro.h"
#include "game/shared/LoaderProvider.h"
#include "game/shared/Params.h"

namespace game {

using namespace engine;

namespace {
constexpr Logger logger{"FreeRunLevel"};
constexpr std::string_view DEFAULT_BACKGROUND = "background";
constexpr std::string_view SCORES = "scores";
}  // namespace

// The order of the members matters: _next reads the length of _current, and getStartModule()
// resets the sequence that getNextModule() continues. The minimum of 1 keeps scoreDistance() from
// dividing by zero.
FreeRunLevel::FreeRunLevel()
    : _current(FreeRunParams::get().getStartModule()),
      _next(FreeRunParams::get().getNextModule(), currentLength()),
      _heroStartY(_current.data().heroStartY()),
      _heroSpeedMult(_current.data().heroSpeedMult),
      _distancePerScore(std::max(Params::get()["hero"].integer("distancePerScore"), 1)),
      _distancePerStar(Params::get()["hero"].number("distancePerStar")),
      _background(DEFAULT_BACKGROUND) {}

void FreeRunLevel::updateLevel(GameState& state, int cameraLeft, int maxNew) {
    scoreDistance(cameraLeft);
    _current.update(state, _previousCamera, maxNew);
    _next.update(state, _previousCamera, maxNew);
    state.getHero().setLayer(RenderOrder::LEVEL_OBJECT +
                             std::max(_current.objectCount(), _next.objectCount()));
}

void FreeRunLevel::preUpdateLevel(GameState& state, int cameraLeft) {
    // A section's hall hides the change of background only while it fills the screen.
    const int length = currentLength();
    // With a module of 3000 and a stage of 800 the swap comes at a camera of 3800, or at 3000 when
    // a section is next.
    if (cameraLeft < length + (_next.data().section ? 0 : Stage::get().stageWidth()))
        return;
    logger.info("next module");
    shiftWorld(state, length);
    _current = std::move(_next);
    // currentLength() is already that of the module just moved into _current.
    _next = ObjectStream(drawModule(), currentLength());

    Hero& hero = state.getHero();
    if (const Nitro* nitro = BoosterManager::get().activeAs<Nitro>();
        nitro && !nitro->isBusy() && !hero.heatStart())
        hero.resetOnGround();
    if (_current.data().section) {
        _background = BackgroundsData::randomBackground(_background);
        state.recreateBackground(_background);
    }
    _current.ignoreBackground = _next.ignoreBackground = _background != DEFAULT_BACKGROUND;
    // Left at its old value, it would hold the counted distance at 0 until the camera had caught
    // up again.
    _previousCamera = cameraLeft - length;
}

void FreeRunLevel::load(const std::string&, Callback onLoaded, Callback) {
    // The counts cover the whole catalogue, because modules are drawn during the run.
    LoaderProvider::getInst().animLoader().initAssetCache(FreeRunParams::get().calcAnimCount());
    onLoaded();
}

void FreeRunLevel::clear(GameState& state) {
    _current.clear(state);
    _next.clear(state);
}

void FreeRunLevel::addScores(int points) {
    if (const double scores = points * scoreMultiplier; scores != 0)
        GameState::getLevelStatistic().actionApplied(LevelStatistic::FREERUN, SCORES, scores);
}

int FreeRunLevel::getTotalScores() const {
    return toInt(_distanceScore +
                 GameState::getLevelStatistic().getValueByActionType(LevelStatistic::FREERUN, SCORES));
}

void FreeRunLevel::shiftWorld(GameState& state, int distance) {
    state.getHero().shiftBy({-static_cast<double>(distance), 0});
    state.updateOffsetBackground(-distance);
    state.camera().reset();
    state.moveBullets(distance);
    _current.clear(state);
    _next.fixPos(distance);
}

LevelData FreeRunLevel::drawModule() {
    LevelData module = FreeRunParams::get().getNextModule();
    const bool hasChest =
        GameState::getLevelStatistic().getValueByActionType(LevelStatistic::DEACTIVATE, "chest") > 0;
    // enableStar() comes last because it changes the module. Without a chest in this module the
    // distance is kept, and the next draw tries again.
    if (_distanceToStar >= _distancePerStar && !hasChest && FreeRunParams::enableStar(module))
        _distanceToStar = 0;
    return module;
}

void FreeRunLevel::scoreDistance(int cameraLeft) {
    // Zero stands for not yet set, so the camera's starting offset earns nothing.
    if (_previousCamera == 0)
        _previousCamera = cameraLeft;
    const int delta = std::max(cameraLeft - _previousCamera, 0);
    _previousCamera += delta;
    _distanceToStar += delta;
    _remainder += delta;
    // With 50 per score, a remainder of 30 and a delta of 45 give one step and leave 25 for the
    // next frame.
    const int steps = _remainder / _distancePerScore;
    _distanceScore = toInt(_distanceScore + steps * scoreMultiplier);
    _remainder %= _distancePerScore;
}

}  // namespace game
