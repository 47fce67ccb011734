#include "faults/WayOut.h"

#include "game/core/localization/Local.h"

namespace test {

bool tryClick(playtest::Driver& game, std::string_view textKey) {
    try {
        game.click(game::Local::get(textKey));
        return true;
    } catch (const playtest::PlaytestError&) {
        return false;
    }
}

bool backOutOfGame(playtest::Driver& game) {
    game.step(5);
    for (int tries = 0; tries < 40; ++tries) {
        if (playtest::currentState() == "menu" ||
            !(tryClick(game, "give_up") || tryClick(game, "notbuy4energy")))
            game.key(engine::Key::Back);
        if (game.exitStatus())
            return true;
        game.step(45);
    }
    return false;
}

}  // namespace test
