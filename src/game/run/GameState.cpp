/*
 * Owns one run, from set-up through its frames to tear-down. The level supplies the objects, the
 * hero moves among them, and helpers for the start, pause, ending and HUD each hold part of the
 * flow, with this class passing calls between them. In each frame the HUD's progress and the
 * ending advance first; the world follows unless the run is paused or over. The order within
 * setUp(), updateWorld() and destroy() matters, since later steps use what earlier ones made or
 * moved.
 */
#include "game/run/GameState.h"

#include "engine/display/Stage.h"
#include "engine/framework/PlatformObject.h"
#include "engine/framework/SensorObject.h"
#include "engine/runtime/Runtime.h"
#include "game/core/Main.h"
#include "game/core/PlayerData.h"
#include "game/core/TaskManager.h"
#include "game/core/sounds/BrakkoSounds.h"
#include "game/level_objects/Common.h"
#include "game/level_objects/Missile.h"
#include "game/level_objects/MissileTrail.h"
#include "game/level_objects/backgrounds/BaseBackground.h"
#include "game/menu/IBack.h"
#include "game/run/BoosterManager.h"
#include "game/run/DeveloperKeys.h"
#include "game/run/FreeRunLevel.h"
#include "game/run/Hero.h"
#include "game/run/RunEnding.h"
#include "game/run/RunPause.h"
#include "game/run/RunStart.h"
#include "game/run/boosters/HeatStart.h"
#include "game/run/boosters/MultipleScoreBooster.h"
#include "game/run/hud/RunHud.h"
#include "game/shared/Assert.h"
#include "game/shared/LoaderProvider.h"
#include "game/shared/Params.h"
#include "game/shared/anim/BatchSheetBuilder.h"

#include <limits>
#include <vector>

namespace game {

using namespace engine;

namespace {

constexpr double FRAME_RATE = 60;
constexpr double MAX_FRAME_TIME = 0.666;
constexpr double FLOOR_SCREENS = 100;
constexpr double FLOOR_HEIGHT = 2 * Common::CELL_SIZE;  // half of it lies below the stage

/// So that the solver has its memory before the run begins.
void warmUp(PhysicsWorld& world) {
    // The sensors are released when this returns; creating their bodies is what counts.
    std::vector<std::shared_ptr<SensorObject>> sensors(20);
    for (auto& sensor : sensors) {
        sensor = std::make_shared<SensorObject>("a", Placement{});
        sensor->createBody(world);
    }
}

}  // namespace

// Null both when there is no engine and when the engine is in some other state, such as a menu.
GameState* GameState::getState() {
    const auto* engine = Singletons::find<GameEngine>();
    return engine ? dynamic_cast<GameState*>(engine->state()) : nullptr;
}

GameState& GameState::current() {
    GameState* state = getState();
    assertThat(state != nullptr, "No run is under way");
    return *state;
}

// Looks the two singletons up without requiring them, so it can be called when either does not
// exist.
void GameState::releaseAssets() {
    if (auto* sheets = BatchSheetBuilder::getInst())
        sheets->clear();
    if (auto* loaders = LoaderProvider::find())
        loaders->remove();
}

GameState::GameState(std::shared_ptr<ILevel> level, bool freerun)
    : _level(std::move(level)), _freerun(freerun) {}

GameState::~GameState() = default;

// --- Set-up and tear-down ---

void GameState::initialize() {
    try {
        // A failure at any step of the set-up ends here: the player gets a message and the state
        // is dropped, so that no half-built run goes on.
        setUp();
    } catch (const DataError& error) {
        Runtime::get().fail("The run cannot start. " + describe(error));
        Main::getInst().setState(nullptr);
    } catch (const std::exception& error) {
        // The loaders of pictures and animations name their files themselves.
        Runtime::get().fail(std::string("The run cannot start. ") + error.what());
        Main::getInst().setState(nullptr);
    }
}

std::string GameState::describe(const DataError& error) const {
    // Params gets the first say because it can tell whether the error lies in its own data;
    // otherwise the level's file is named.
    if (std::optional<std::string> inParams = Params::describe(error))
        return *inParams;
    // The free run's modules are parameters too, copied out of their file.
    const std::string file = _freerun ? Params::ALL_PARAMS_FILE : _level->getLevelName();
    return file + ": " + error.what();
}

void GameState::setUp() {
    Main::getInst().hideLoading();
    Runtime::get().setFrameRate(FRAME_RATE);
    Stage::get().color = WHITE;
    TaskManager::get().setRunningLevel(this);
    if (Main::developer())
        _developerKeys = std::make_unique<DeveloperKeys>();
    // Made before the HUD and the world; update() uses it in each frame without a null check.
    _ending = std::make_unique<RunEnding>(*this);

    _hud = std::make_unique<RunHud>(*this);
    // A free run starts its nut counter at the player's gears, entered in the statistic as well so
    // that both agree. This needs the HUD, which updateCog() writes to.
    if (const unsigned nuts = _freerun ? PlayerData::get().gears() : 0) {
        _levelStatistic.actionApplied(LevelStatistic::DEACTIVATE, "coin", nuts);
        updateCog(nuts);
    }
    createWorld();
    BrakkoSounds::get().background();
    _start = std::make_unique<RunStart>(*this);
    setUpCamera();
    streamFirstObjects();

    _pause = std::make_unique<RunPause>(*this);
    // Connected last, because a touch goes straight to the hero and the pause button to _pause,
    // and both must exist by then.
    _controls += touched.connect([this](const Touch& touch) { routeTouch(touch); });
    _controls += Stage::get().barTouched.connect([this](const Touch& touch) { routeTouch(touch); });
    _controls += _hud->pauseButton.pressed.connect([this] { _pause->open(); });
}

void GameState::createWorld() {
    const Record params = Params::get();
    // A step of 1/180 s, three to a frame at 60 frames per second.
    createPhysics({.timeStep = 1 / FRAME_RATE / 3, .gravity = {0, params.number("gravity")}});
    warmUp(physics());
    setBackground(_level->getBkgType());

    const Stage& stage = Stage::get();
    // The floor is a finite platform of 100 screens, centred on the first one;
    // keepFloorUnderHero() moves it along.
    _base = std::make_shared<PlatformObject>(Hero::NAME_FLOOR_PLATFORM,
                                             Placement{stage.stageWidth() / 2, stage.stageHeight(),
                                                       FLOOR_SCREENS * stage.stageWidth(), FLOOR_HEIGHT});
    add(_base);
    _hero = std::make_shared<Hero>(
        "hero", Placement{30, 30, params["hero"].number("width"), params["hero"].number("height")});
    add(_hero);
    _level->initLevel(*this);
}

void GameState::setBackground(std::string_view backgroundName) {
    if (_background)
        _background->removeFromParent();
    _background = BaseBackground::create(backgroundName);
    // Index 0 puts the background behind the other children, also when it is replaced in the
    // middle of a run.
    addChildAt(_background, 0);
}

void GameState::setUpCamera() {
    const Record tuning = Params::get()["camera"];
    camera().target = _hero->cameraTarget();
    // The tuning gives fractions of the stage: an offset_x of 0.25 on a stage 800 wide is 200
    // pixels.
    camera().offset = {tuning.number("offset_x") * Stage::get().stageWidth(),
                       tuning.number("offset_y") * Stage::get().stageHeight()};
    camera().reset();
    _background->applyOffsetCamera(camera().offset.x);
    // Read after the reset above, which brings the translation into line with the new target and
    // offset.
    _background->setYOffset(camera().translation().y);
}

void GameState::streamFirstObjects() {
    // The usual limit per frame is lifted here, so that the opening screen is not filled bit by
    // bit before the player's eyes.
    constexpr int ALL = std::numeric_limits<int>::max();
    _level->updateLevel(*this, 0, ALL);
    // A start tower or an offset has moved the hero. The second pass drops what the first made far behind it.
    _hero->aimCamera();
    camera().reset();
    for (int pass = 0; _start->withOffset() && !_freerun && pass < 2; ++pass)
        _level->updateLevel(*this, toInt(cameraLeft()), ALL);
    _background->update(cameraLeft());
}

void GameState::destroy() {
    // Input goes first, so that no touch reaches a hero that is being taken down.
    _controls.clear();
    // Ends the booster at once, while the hero and the HUD still exist.
    BoosterManager::get().freeBooster(true);
    BrakkoSounds::get().background(false);
    _level->clear(*this);
    State::destroy();

    // Both were built on the hero, so they go before him.
    _heatStart.reset();
    _multiScoreBooster.reset();
    _hero.reset();
    _start.reset();
    _pause.reset();
    _ending.reset();
    _hud.reset();
    _developerKeys.reset();
    if (_background)
        _background->clear();
    TaskManager::get().setRunningLevel(nullptr);
    // Comes last, after the objects that draw with these sheets and animations have been let go.
    releaseAssets();
}

// --- The frame ---

void GameState::update(double seconds) {
    // A long stall, say of 2 s, counts as 0.666 s, which bounds how far the world can jump in one
    // update.
    const double step = std::min(seconds, MAX_FRAME_TIME);
    _hud->updateProgress(step);
    _ending->update(step);
    if (!_paused && !_ending->isOver())
        updateWorld(step);
    // Polled during a pause too; DeveloperKeys itself decides which keys then work.
    if (_developerKeys && !_ending->isOver())
        _developerKeys->update(*this);
    _metrics.report();
}

void GameState::updateWorld(double seconds) {
    _hud->update(seconds);
    if (_multiScoreBooster)
        _multiScoreBooster->update(seconds);
    _magnet.pull(*this, seconds);
    // May move the whole world back by a module's length. It therefore runs before the floor
    // check, which needs the hero's new position, and before the physics; the camera is read
    // afresh afterwards.
    _level->preUpdateLevel(*this, toInt(cameraLeft()));
    keepFloorUnderHero();
    State::update(seconds);
    // The update above can end the run, and then nothing more is streamed or advanced.
    if (_ending->isOver())
        return;

    // Runs after the hero and camera have moved, so that objects are created for the view about to
    // be drawn. The limit spreads the cost of a crowded stretch over several frames.
    _level->updateLevel(*this, toInt(cameraLeft()), MAX_NEW_OBJ_PER_FRAME);
    _ending->checkFinish();
    _background->update(cameraLeft());
    BoosterManager::get().update(seconds);
    _objectsForUpdate.update(seconds);
}

void GameState::keepFloorUnderHero() {
    // Recentres the floor two screens before its end. On a stage 800 wide it reaches 40000 to each
    // side and moves once the hero is more than 38400 from its centre.
    if (std::abs(_hero->x() - _base->x()) > _base->width() / 2 - 2 * Stage::get().stageWidth())
        _base->setX(_hero->x());
}

void GameState::routeTouch(const Touch& touch) {
    // A thumb in a bar beside a wide screen, or above or below a tall one, means the edge of the stage that
    // the bar lies against.
    if (touch.phase == TouchPhase::Began)
        _hero->controlPressed(touch.id, Stage::get().area().nearestTo(touch.position));
    else if (touch.phase == TouchPhase::Ended)
        _hero->controlReleased(touch.id);
}

// --- For the level and its objects ---

int GameState::calcObjects(std::string_view taskName) const {
    return _level->calcObjects(taskName);
}

int GameState::getBoosterCount() const {
    return _level->getBoosterCount();
}

void GameState::addToUpdatable(IUpdatable& object) {
    _objectsForUpdate.add(object);
}

void GameState::removeFromUpdatable(IUpdatable& object) {
    _objectsForUpdate.remove(object);
}

DisplayObjectPtr GameState::addBackground(DisplayObjectPtr view, double offset, bool floor) {
    return _background->add(std::move(view), offset, floor);
}

void GameState::removeBackground(DisplayObject& view, bool floor) {
    _background->remove(view, floor);
}

void GameState::updateOffsetBackground(int delta) {
    _background->setOffset(delta);
}

// During a swap of modules this is called after the world has moved back, so cameraLeft() already
// gives the new position.
void GameState::recreateBackground(std::string_view backgroundName) {
    setBackground(backgroundName);
    _background->applyOffsetCamera(camera().offset.x);
    _background->update(cameraLeft());
}

// A positive dx moves them to the left, the same way as FreeRunLevel moves the hero. Without it a
// missile in flight would be a whole module ahead after a swap.
void GameState::moveBullets(double dx) {
    const auto shift = [dx](GameObject& object) { object.shiftBy({-dx, 0}); };
    forEachObject<Missile>(shift);
    forEachObject<MissileTrail>(shift);
}

void GameState::startAnimationStart(double x) {
    _start->startAnimationStart(x);
}

void GameState::startAnimationFinish() {
    _start->startAnimationFinish();
}

void GameState::finishCross(bool win) {
    _ending->finishCross(win);
}

void GameState::finishAnimationFinish() {
    _ending->finishAnimationFinish();
}

bool GameState::isFinishing() const {
    return _ending->isFinishing();
}

void GameState::showTutorial(std::string_view textureName, double hideDelay, std::string_view side,
                             const std::string& title) {
    _hud->tutorial().showTutorial(textureName, hideDelay, side, title);
}

void GameState::unconditionalRemoveTutorial() {
    _hud->tutorial().unconditionalRemoveTutorial();
}

void GameState::controlPressed() {
    _hud->tutorial().hideTutorial();
}

// --- For the hero, the HUD and the boosters ---

void GameState::hideHud() {
    _hud->setVisible(false);
}

void GameState::showHud() {
    _hud->setVisible(true);
}

void GameState::updateEnergy(double thirds) {
    _hud->playerStat.updateValue(thirds);
}

void GameState::updateCog(unsigned nuts) {
    _hud->playerStat.setValue(nuts);
}

void GameState::setBooster(double lifetime, std::string_view icon) {
    _hud->setBooster(lifetime, icon);
}

void GameState::freeBooster() {
    _hud->boosterBar.stopBooster();
}

void GameState::showBoosterPopup(std::string_view type) {
    // BoosterManager refuses a dead hero as well, so no pop-up announces a booster that did not
    // start.
    if (!_hero->isDead())
        _hud->showBoosterPopup(type);
}

void GameState::applySpeedUpBuster() {
    _heatStart = std::make_unique<HeatStart>(*_hero);
}

void GameState::applyMultipleScoreBuster() {
    const double multiplier = Params::get().number("x2ScoreMultiplier");
    _multiScoreBooster = std::make_unique<MultipleScoreBooster>(*_hero);
    // The cast gives null for an ordinary level, which has no multiplier. In the free run it
    // scales both distance and points from now on, not those already earned.
    if (auto* course = dynamic_cast<FreeRunLevel*>(_level.get()))
        course->scoreMultiplier = multiplier;
}

void GameState::flyX2text(ArmaturePtr text, Point from) {
    _hud->multipleScoreHud.emplace(std::move(text), from);
}

// --- Pause and end ---

void GameState::unpause() {
    _pause->close();
    showHud();
}

void GameState::onBack(KeyEvent& event) {
    event.preventDefault();
    // One press does one thing, tried in this order: leave an open pop-up, decline the offered
    // rescue, and failing both, go to the pause.
    if (!backOutOfPopUp() && !_ending->declineRescue())
        _pause->onBack();
}

void GameState::gameOver(bool win, bool force) {
    _ending->gameOver(win, force);
}

}  // namespace game
