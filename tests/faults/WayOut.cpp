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
        // The back key leads neither out of a run nor out of the garage.
        if (!tryClick(game, "give_up") && !tryClick(game, "to_map") &&
            !(playtest::currentState() == "loading" && tryClick(game, "notbuy4energy")))
            game.key(engine::Key::Back);
        if (game.exitStatus())
            return true;
        game.step(45);
    }
    return false;
}

}  // namespace test
