/*
 * Turns the jump key or a touch on the left half of the stage into a jump, and the shoot key or
 * the right half into a shot. Presses count only while isListening holds. The wishes are cleared
 * as they are taken, so several presses between two updates make one, while the hold lasts until
 * the release.
 */
#include "game/run/hero/HeroInput.h"

#include "engine/display/Stage.h"
#include "engine/framework/GameEngine.h"
#include "game/run/GameState.h"
#include "game/run/Hero.h"

namespace game {

using namespace engine;

namespace {
constexpr const char* JUMP = "jump";
constexpr const char* SHOOT = "shoot";
constexpr const char* STOP = "stop";
}  // namespace

HeroInput::HeroInput(const Hero& hero) : _hero(hero) {
    Input& input = GameEngine::get().input();
    _keys += input.bind(JUMP, Key::Space);
    _keys += input.bind(SHOOT, Key::Ctrl);
    _keys += input.bind(STOP, Key::Backspace);
    _keys += input.actionPressed.connect([this](const std::string& action) {
        if (action == JUMP && isListening())
            pressJump();
        else if (action == SHOOT && isListening())
            pressShoot();
    });
    _keys += input.actionReleased.connect([this](const std::string& action) {
        if (action == JUMP)
            releaseJump();
    });
}

void HeroInput::touchBegan(int touchId, Point position) {
    if (!isListening())
        return;
    // On a stage 800 wide, x = 399 jumps and x = 400 shoots.
    if (position.x >= Stage::get().stageWidth() / 2)
        return pressShoot();
    // Lifting a finger that shoots must not end the jump. A second finger on the left takes the
    // hold over, and lifting the first then changes nothing.
    _jumpTouchId = touchId;
    pressJump();
}

void HeroInput::touchEnded(int touchId) {
    if (_jumpTouchId != touchId)
        return;
    _jumpTouchId.reset();
    releaseJump();
}

bool HeroInput::isStopHeld() const {
    return GameEngine::get().input().isHeld(STOP);
}

bool HeroInput::isListening() const {
    return GameEngine::get().playing && _hero.controlsEnabled && !_hero.isKilled();
}

void HeroInput::pressJump() {
    GameState::current().controlPressed();
    _jumpTouch = _jumpContinue = true;
}

void HeroInput::pressShoot() {
    GameState::current().controlPressed();
    _shootTouch = true;
}

void HeroInput::releaseJump() {
    // Cleared before the signal, so that a listener asking isJumpHeld gets false.
    _jumpContinue = false;
    jumpReleased.emit();
}

}  // namespace game
