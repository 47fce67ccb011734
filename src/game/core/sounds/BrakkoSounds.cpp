/*
 * Turns game events into calls on SoundManager through small helpers: one for a fixed file, one
 * for a random variant, and two for sounds that are switched on and off. `init` has to come first,
 * since `get` requires the singleton it creates, and the sounds are registered only once the
 * archive has loaded. The operations keep one kind of state, the variant now playing of each
 * looping effect, because a later stop must name the very file that was drawn.
 */
#include "game/core/sounds/BrakkoSounds.h"

#include "engine/audio/SoundManager.h"
#include "engine/runtime/Logger.h"
#include "engine/runtime/Runtime.h"
#include "game/core/sounds/SoundArchive.h"
#include "game/core/sounds/SoundVariants.h"
#include "game/shared/Assert.h"

using namespace engine;
using namespace game::variants;

namespace game {
namespace {

constexpr Logger logger{"BrakkoSounds"};

using Variants = std::span<const char* const>;

// Tests the whole list at each pick, not just the variant drawn, so a file missing from the
// archive shows at the first use of its list rather than on some later draw.
void checkSoundArray(Variants names) {
    for (const char* name : names) {
        if (SoundManager::get().hasSound(name))
            continue;
        const std::string message = fmt::format(" sound '{0}' missing", name);
        logger.error("{0}", message);
        assertThat(false, message);
    }
}

// `names` must not be empty, as no index would then be valid. The view returned points into a
// string literal of SoundVariants.h, so the looping effects may keep it between calls.
std::string_view selectSoundFromArray(Variants names) {
    checkSoundArray(names);
    return names[Runtime::get().effectsRandom().index(names.size())];
}

void play(std::string_view name) {
    SoundManager::get().playSound(name);
}

void playOneOf(Variants names) {
    play(selectSoundFromArray(names));
}

void switchMusic(std::string_view track, bool on) {
    if (on)
        play(track);
    else
        SoundManager::get().stopSound(track);
}

// Turning on always draws anew: while electro_trap_idle_1.mp3 plays, a second start stops it and
// then picks either of the two files. Turning off when `playing` is empty does nothing.
void switchLoop(std::string_view& playing, Variants names, bool on) {
    // The exchange empties the field while handing over the old name, so after a plain stop the
    // field reads as none.
    if (!playing.empty())
        SoundManager::get().stopSound(std::exchange(playing, {}));
    if (on) {
        playing = selectSoundFromArray(names);
        play(playing);
    }
}

}  // namespace

Subscription BrakkoSounds::init(std::function<void()> done) {
    BrakkoSounds& sounds = Singletons::create<BrakkoSounds>();
    // The singleton holds this subscription, while the caller's ties only `done` to the signal.
    // Ending the caller's therefore drops the callback but leaves the loading under way.
    sounds._loading = loadSoundArchive([&sounds] { sounds._loaded.emit(); });
    return sounds._loaded.connect(std::move(done));
}

BrakkoSounds& BrakkoSounds::get() {
    return Singletons::require<BrakkoSounds>();
}

void BrakkoSounds::pauseSounds() {
    SoundManager::get().pauseAll();
}

void BrakkoSounds::resumeSounds() {
    SoundManager::get().resumeAll();
}

// clang-format off
void BrakkoSounds::background(bool on) { switchMusic("zoddy_action_5_m.mp3", on); }
// Neither music operation stops the other's track, so changing from one to the other takes two
// calls, one of them with `on` false.
void BrakkoSounds::backgroundMenu(bool on) { switchMusic("zoddy_menu_6_1.mp3", on); }
// The field belongs to the effect, not to a single trap: a second trap's start replaces the first
// one's sound, and either one's stop silences both.
void BrakkoSounds::elecroTrapIdle(bool on) { switchLoop(_electroTrapSound, ELECTRO_TRAP_IDLE, on); }
void BrakkoSounds::jetpackWorking(bool on) { switchLoop(_jetpakSound, JETPACK_WORKING_LOOP, on); }
void BrakkoSounds::movingTrap(bool on) { switchLoop(_movingTrapSound, MOVING_TRAP_IDLE, on); }
void BrakkoSounds::shot() { playOneOf(ROBOT_SHOOT); }
void BrakkoSounds::jump() { playOneOf(ROBOT_JUMP); }
void BrakkoSounds::roboStep() { playOneOf(ROBOT_STEP); }
void BrakkoSounds::cryRoboBox() { playOneOf(ROBOT_HIT); }
void BrakkoSounds::elecroTrapCatch() { playOneOf(ELECTRO_TRAP_CATCH_ROBOT); }
void BrakkoSounds::collisionLamp() { playOneOf(LAMP_BREAK); }
void BrakkoSounds::robotDeath() { playOneOf(ROBOT_DEATH); }
void BrakkoSounds::pickupGear() { playOneOf(PICKUP_COIN); }
void BrakkoSounds::pickupDoubleGear() { playOneOf(PICKUP_DOUBLECOIN); }
void BrakkoSounds::fallenStar() { playOneOf(PICKUP_FINAL_COIN); }
void BrakkoSounds::pickupStar() { playOneOf(PICKUP_STAR); }
void BrakkoSounds::pickupBattery() { playOneOf(PICKUP_BATTERY); }
void BrakkoSounds::pickipRabbit() { playOneOf(PICKUP_BATTERY); }
void BrakkoSounds::lampTurnOn() { playOneOf(PICKUP_BATTERY); }
void BrakkoSounds::pickupMagnet() { playOneOf(PICKUP_MAGNET); }
void BrakkoSounds::pickupNitro() { playOneOf(PICKUP_NITRO); }
void BrakkoSounds::nitroActivate() { playOneOf(NITRO_ACTIVATE); }
void BrakkoSounds::pickupPlane() { playOneOf(PICKUP_PLANE); }
void BrakkoSounds::planeActivate() { playOneOf(PLANE_ACTIVATE); }
void BrakkoSounds::planeDeactivate() { playOneOf(PLANE_DEACTIVATE); }
void BrakkoSounds::pickupGatling() { playOneOf(PICKUP_GATLING); }
void BrakkoSounds::pickupJetpack() { playOneOf(PICKUP_JETPACK); }
void BrakkoSounds::jetpackActivate() { playOneOf(JETPACK_ACTIVATE); }
void BrakkoSounds::jetpackDeactivate() { playOneOf(JETPACK_DEACTIVATE); }
void BrakkoSounds::explosion() { playOneOf(EXPLOSION); }
void BrakkoSounds::rocketFly() { playOneOf(ROCKET_FLYBY); }
void BrakkoSounds::rocketAttention() { playOneOf(ROCKET_WARNING); }
void BrakkoSounds::trapMeteorAppear() { playOneOf(TRAP_METEOR_APPEAR); }
void BrakkoSounds::buttonFieldPress() { playOneOf(BUTTON_FIELD_ACTIVATE); }
// Fixed names go straight to `play`, without the check that lists of variants get.
void BrakkoSounds::downcounterthree() { play("3.mp3"); }
void BrakkoSounds::downcountertwo() { play("2.mp3"); }
void BrakkoSounds::downcounterone() { play("1.mp3"); }
void BrakkoSounds::downcountergo() { play("go!.mp3"); }
void BrakkoSounds::coundown6() { play("countdown_6.mp3"); }
void BrakkoSounds::coundown5() { play("countdown_5.mp3"); }
void BrakkoSounds::coundown4() { play("countdown_4.mp3"); }
void BrakkoSounds::coundown3() { play("countdown_3.mp3"); }
void BrakkoSounds::coundown2() { play("countdown_2.mp3"); }
void BrakkoSounds::coundown1() { play("countdown_1.mp3"); }
void BrakkoSounds::coundown0() { play("countdown_0.mp3"); }
void BrakkoSounds::gameWin() { playOneOf(GAME_WIN); }
void BrakkoSounds::gameLose() { playOneOf(GAME_LOSE); }
void BrakkoSounds::newRecord() { playOneOf(NEW_RECORD); }
void BrakkoSounds::taskStarAnim() { play("win_screen_star_appear.mp3"); }
void BrakkoSounds::windowsAppear() { play("window_appear.mp3"); }
void BrakkoSounds::windowsDisappear() { play("window_disappear.mp3"); }
void BrakkoSounds::clickOnMenuButton() { play("menu_click_button.mp3"); }
void BrakkoSounds::clickOnMenuConfirmSelectButton() { play("menu_select.mp3"); }
void BrakkoSounds::clickOnBuyButton() { playOneOf(MENU_BUY); }
void BrakkoSounds::menuClickUnavailibleButton() { play("menu_unavailible.mp3"); }
void BrakkoSounds::selectCharaster() { playOneOf(MENU_BUY); }
void BrakkoSounds::tapChest() { play("window_appear.mp3"); }
void BrakkoSounds::openChest() { playOneOf(GAME_WIN); }
void BrakkoSounds::continueChestClick() { play("menu_click_button.mp3"); }
// clang-format on

}  // namespace game
