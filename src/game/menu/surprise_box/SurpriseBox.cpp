/*
 * Draws one prize, hands its key and texts to the box's movie, and grants it when the movie
 * reports that it has loaded. Control runs from show to initialize and then to the movie's
 * signals: completed grants, while failed closes the pop-up, as the continue callback does. Until
 * then the grant waits in a member, so a movie that fails leaves the profile as it was.
 */
#include "game/menu/surprise_box/SurpriseBox.h"

#include "engine/ui/Container.h"
#include "engine/ui/Label.h"
#include "engine/ui/PopUpManager.h"
#include "game/core/localization/Local.h"
#include "game/menu/GameTheme.h"
#include "game/menu/SystemMenu.h"
#include "game/menu/surprise_box/Prize.h"
#include "game/menu/surprise_box/SurpriseBoxLoader.h"

using namespace engine;
using namespace engine::ui;

namespace game {

namespace {
constexpr int TEST_DRAWS = 1000;
}

bool SurpriseBox::show(Callback closed, Callback granted) {
    return PopUpManager::get().open<SurpriseBox>(std::move(closed), std::move(granted)) != nullptr;
}

void SurpriseBox::surpriseBoxTest() {
    std::map<std::string, int> tally;
    for (int i = 0; i < TEST_DRAWS; ++i)
        ++tally[Prize::calcPrize()];
    std::string text;
    // Two keys go on each line: the counter rises with every key, and each even one ends with a
    // line break.
    for (int listed = 0; const auto& [key, count] : tally)
        text += key + " : " + std::to_string(count) + (++listed % 2 == 0 ? "; \n" : "; ");
    SystemMenu::show("test rezult", text, [] {});
}

void SurpriseBox::initialize() {
    const std::map<std::string, Prize> prizes = Prize::prizeApplier();
    std::string key = Prize::calcPrize();
    // An empty key, drawn when the player can use nothing more, is not in the map either and ends
    // up here.
    if (!prizes.contains(key))
        key = Prize::FALLBACK;
    const Prize& prize = prizes.at(key);

    const auto panel = place<Container>({.width = 840, .height = 500});
    const auto movie =
        SwfLoader::placeIn<SurpriseBoxLoader>(*panel, {.centerX = 0, .centerY = 0}, [this] { close(); });
    movie->setPrize(key, prize.name, prize.descr);
    panel->place<Label>(
        {.style = GameTheme::LABLE_LARGE_FONT, .width = 400, .height = 100, .left = 40, .top = 30},
        Local::get("surprise box"));
    // Granted only once the movie can show it: a box that cannot be shown gives nothing and costs nothing.
    _grant = prize.grant;
    _movie += movie->completed.connect([this] {
        // The exchange empties _grant before the call, so a second completed signal finds nothing
        // to grant.
        if (const Callback grant = std::exchange(_grant, {})) {
            grant();
            if (_granted)
                _granted();
        }
    });
    // The movie has named the file and the cause. The screen below goes on as after CONTINUE.
    _movie += movie->failed.connect([this](const std::string&) { close(); });
}

void SurpriseBox::close() {
    PopUpManager::get().removePopUp(*this);
    if (_closed)
        _closed();
}

}  // namespace game
