#pragma once

#include <string>

#include "game/menu/MenuScreen.h"

namespace game {

class MapPanel;

/// The campaign map, home of the menus. The static operations act on the map screen that is current, and do
/// nothing once it has handed over.
class MainMenu : public MenuScreen {
public:
    /// The level path that stands for the free run's gate.
    static constexpr const char* FREERUN = "freerun";

    /// Before a menu state opens on the map.
    static void initData();
    /// Every other screen's way back.
    static void show();
    /// After the progress has changed.
    static void reinitMap();

    /// Without a life it opens the lives pop-up instead. Asserts that the level is not locked.
    static void startLevel(const std::string& path);
    /// Starts the current level, or opens the unlock screen while its gate is closed.
    static void playCurrentLevel();
    static void showUnlock();
    static void showRegeneration();

    /// The return from a pop-up.
    void showFlash();
    void showPanel(bool shown);

protected:
    void initialize() override;
    void onRemovedFromStage() override;
    void hideForPopUp() override { showPanel(false); }
    void refreshAfterPopUp() override { showFlash(); }

private:
    static std::shared_ptr<MainMenu> current();

    void addMap();
    void addButtons();
    void onMapLoaded();
    void askForRating();
    void freerun();
    void onShop();
    void onGaragePressed();
    void leave();

    void advanceTime(double seconds);
    void refreshCounters();
    void refreshLives();
    void refreshButtons();

    std::shared_ptr<MapPanel> _panel;
    std::shared_ptr<BrakkoButton> _startButton;
    std::shared_ptr<BrakkoButton> _freeRunButton;
    std::shared_ptr<BrakkoButton> _shopButton;
    std::shared_ptr<BrakkoButton> _garageButton;
    double _timeToUpdate = 1;
    bool _loadComplete = false;  // also after a failure, so that the buttons work
    engine::Subscriptions _loadEvents;
    engine::Subscription _clock;
};

}  // namespace game
