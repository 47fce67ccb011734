#pragma once

#include "engine/runtime/Signal.h"

#include <functional>
#include <string_view>

namespace game {

/// The sound catalogue: one operation for each event of the game that is heard.
class BrakkoSounds {
public:
    /// Creates the catalogue and reads the archive; `done` runs when all is registered, unless the
    /// subscription has ended by then. An archive that cannot be read is fatal.
    static engine::Subscription init(std::function<void()> done);
    static BrakkoSounds& get();

    static void pauseSounds();
    static void resumeSounds();

    // Music. Starting a track that plays changes nothing.
    void background(bool on = true);
    void backgroundMenu(bool on = true);

    // Looping effects. A second start replaces the variant that plays.
    void elecroTrapIdle(bool on = true);
    void jetpackWorking(bool on = true);
    void movingTrap(bool on = true);

    // Hero.
    void shot();
    void jump();
    void roboStep();
    void cryRoboBox();
    void elecroTrapCatch();
    void collisionLamp();
    void robotDeath();

    // Pickups.
    void pickupGear();
    void pickupDoubleGear();
    void fallenStar();
    void pickupStar();
    void pickupBattery();
    void pickipRabbit();
    void lampTurnOn();

    // Boosters.
    void pickupMagnet();
    void pickupNitro();
    void nitroActivate();
    void pickupPlane();
    void planeActivate();
    void planeDeactivate();
    void pickupGatling();
    void pickupJetpack();
    void jetpackActivate();
    void jetpackDeactivate();

    // Level objects and hazards.
    void explosion();
    void rocketFly();
    void rocketAttention();
    void trapMeteorAppear();
    void buttonFieldPress();

    // The start tower's countdown.
    void downcounterthree();
    void downcountertwo();
    void downcounterone();
    void downcountergo();

    // The rescue's countdown.
    void coundown6();
    void coundown5();
    void coundown4();
    void coundown3();
    void coundown2();
    void coundown1();
    void coundown0();

    // Results.
    void gameWin();
    void gameLose();
    void newRecord();
    void taskStarAnim();

    // Menus and pop-ups.
    void windowsAppear();
    void windowsDisappear();
    void clickOnMenuButton();
    void clickOnMenuConfirmSelectButton();
    void clickOnBuyButton();
    void menuClickUnavailibleButton();
    void selectCharaster();
    void tapChest();
    void openChest();
    void continueChestClick();

private:
    engine::Subscription _loading;
    engine::Signal<> _loaded;
    // The variant of each looping effect that plays now; empty for none.
    std::string_view _electroTrapSound;
    std::string_view _jetpakSound;
    std::string_view _movingTrapSound;
};

}  // namespace game
