#pragma once

#include <gmock/gmock.h>

#include "engine/audio/SoundManager.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/movie/MovieClip.h"
#include "game/core/Main.h"
#include "game/core/PlayerData.h"
#include "game/menu/MenuState.h"
#include "game/menu/map/MainMenu.h"
#include "playtest/Driver.h"
#include "support/Folders.h"

/// The real game on its map. The first level is a short empty stretch, and no ad interrupts.
class MenuFixture : public testing::Test {
protected:
    static constexpr const char* FIRST_LEVEL = "levels/levels_01.json";

    MenuFixture();
    void TearDown() override;

    void launch(std::vector<std::string> arguments = {});
    /// Ends the game and launches it again, on the same profile.
    void restart();
    /// Changes common parameters, by a JSON merge patch. Before `launch`.
    void tune(std::string_view patch);
    void run(std::string_view script) { game->run(script); }
    /// A new menu state, with its movies loaded and shown.
    void open(const char* screen);
    /// The map after these levels have been won, with no route left to play.
    void openMapAt(int levelIndex);

    bool shows(std::string_view text) const { return game->snapshot().shows(text); }
    std::vector<std::string> popups() const { return game->snapshot().popups; }
    static int moviesShown() { return engine::Stage::get().movieLayer().numChildren(); }
    static engine::MovieClip& movie(int index = 0);
    /// Scrolls the top pop-up's list to that row, and taps it.
    void select(int row, std::string_view label);
    /// Taps the middle of a child of the first movie.
    void tapChild(std::string_view name);
    long timesPlayed(std::string_view soundNamePart) const;
    std::string analytics() const { return test::readFile(game->homeFolder() / "analytics.jsonl"); }

    /// The properties of each analytics event of that name, as JSON with sorted keys.
    std::vector<std::string> events(std::string_view name) const;

    test::TempDir app;
    test::TempDir home;
    std::optional<playtest::Driver> game;

private:
    std::vector<std::string> _sounds;
    engine::Subscription _played;
};
