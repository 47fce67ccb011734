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

bool SurpriseBox::show(Callback closed) {
    return PopUpManager::get().open<SurpriseBox>(std::move(closed)) != nullptr;
}

void SurpriseBox::surpriseBoxTest() {
    std::map<std::string, int> tally;
    for (int i = 0; i < TEST_DRAWS; ++i)
        ++tally[Prize::calcPrize()];
    std::string text;
    for (int listed = 0; const auto& [key, count] : tally)
        text += key + " : " + std::to_string(count) + (++listed % 2 == 0 ? "; \n" : "; ");
    SystemMenu::show("test rezult", text, [] {});
}

void SurpriseBox::initialize() {
    const std::map<std::string, Prize> prizes = Prize::prizeApplier();
    std::string key = Prize::calcPrize();
    if (!prizes.contains(key))
        key = Prize::FALLBACK;
    const Prize& prize = prizes.at(key);

    const auto panel = place<Container>({.width = 840, .height = 500});
    SwfLoader::placeIn<SurpriseBoxLoader>(*panel, {.centerX = 0, .centerY = 0}, [this] {
        close();
    })->setPrize(key, prize.name, prize.descr);
    panel->place<Label>(
        {.style = GameTheme::LABLE_LARGE_FONT, .width = 400, .height = 100, .left = 40, .top = 30},
        Local::get("surprise box"));
    // Last, so that a box that cannot be built grants nothing.
    prize.grant();
}

void SurpriseBox::close() {
    PopUpManager::get().removePopUp(*this);
    if (_closed)
        _closed();
}

}  // namespace game
