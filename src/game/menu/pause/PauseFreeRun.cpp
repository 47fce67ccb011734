/*
 * Shows the free run's pause directly on the stage. The armature is fetched once and reused, while
 * each show() builds a new overlay around it with the veil, the buttons and the two numbers, and
 * hide() disposes of that overlay. Both buttons and the back key hide the panel before they resume
 * or give up the run. The panel's animation moves only as update() is called.
 */
#include "game/menu/pause/PauseFreeRun.h"

#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/ArmatureBone.h"
#include "game/core/CachedAnimLoader.h"
#include "game/core/HeroPictures.h"
#include "game/core/PlayerData.h"
#include "game/core/localization/Local.h"
#include "game/menu/MenuScreen.h"
#include "game/menu/pause/PauseActions.h"
#include "game/run/FreeRunLevel.h"
#include "game/run/GameState.h"
#include "game/shared/Assert.h"
#include "game/shared/LoaderProvider.h"

using namespace engine;

namespace game {
namespace {

constexpr Size BUTTON = MenuScreen::BUTTON_SIZE;
constexpr double BUTTON_INSET = 60;

}  // namespace

PauseFreeRun::PauseFreeRun() : _armature(LoaderProvider::getInst().animLoader().getAsset("freerun_pause")) {
    assertThat(_armature != nullptr, "PauseFreeRun: missing armature freerun_pause");
    HeroPictures::showChosen(*_armature);
}

PauseFreeRun::~PauseFreeRun() {
    hide();
}

void PauseFreeRun::show(bool visible) {
    if (!visible)
        return hide();
    // A second call while the panel is up changes nothing, not even the numbers.
    if (_overlay)
        return;
    Stage& stage = Stage::get();
    _overlay = stage.add<Sprite>();
    // Added first, so that the veil lies behind the panel and the buttons.
    _overlay->add<Quad>(stage.stageWidth(), stage.stageHeight(), BLACK)->alpha = 0.5;

    Sprite& display = *_armature->display();
    _overlay->addChild(_armature->display());
    // Centres what is drawn, not the armature's origin. On a stage of 1000 by 600 with the bounds
    // centred at (50, -100), the position becomes (450, 400).
    display.setPosition(Point{stage.stageWidth() / 2, stage.stageHeight() / 2} -
                        display.getBounds(&display).centre());
    // Measured after the move and in the overlay's coordinates, because the buttons are placed in
    // the overlay. They straddle the panel's lower edge, 60 in from either side.
    const Rect panel = display.getBounds(_overlay.get());
    addButton(GameTheme::BACK_BUTTON, "give_up", {panel.x + BUTTON_INSET, panel.bottom()}, [this] {
        hide();
        giveUpRun("free run");
    });
    addButton(GameTheme::FORWARD_BUTTON, "resume",
              {panel.right() - BUTTON_INSET - BUTTON.width, panel.bottom()}, [this] { onBack(); });

    // The cast to a reference throws if the current level is not a free run, so this pause must be
    // shown in that mode only.
    showNumber("text2", dynamic_cast<FreeRunLevel&>(GameState::current().getLevel()).getTotalScores(), 22,
               WHITE);
    showNumber("price", PlayerData::get().scores(), 35, 0xFFA000);
    _armature->play("activate");
}

void PauseFreeRun::hide() {
    if (!_overlay)
        return;
    // Taken out before the overlay is disposed of, because the next show() uses the same display
    // again.
    _armature->display()->removeFromParent();
    std::exchange(_overlay, nullptr)->dispose();
}

void PauseFreeRun::update(double seconds) {
    _armature->advanceTime(seconds);
}

void PauseFreeRun::onBack() {
    hide();
    resumeRun();
}

void PauseFreeRun::addButton(const char* style, std::string_view textKey, Point leftCentre,
                             std::function<void()> action) {
    const auto button = std::make_shared<BrakkoButton>(Local::get(textKey));
    button->setStyle(style);
    button->setSize(BUTTON);
    // The given point is the middle of the left edge: with a height of 80 and y at 500 the
    // button's top lies at 460.
    button->setPosition({leftCentre.x, leftCentre.y - BUTTON.height / 2});
    button->onTriggered(std::move(action));
    _overlay->addChild(button);
}

void PauseFreeRun::showNumber(std::string_view boneName, int number, double size, Color color) {
    ArmatureBone* bone = _armature->getBone(boneName);
    assertThat(bone && bone->display(), "PauseFreeRun: missing bone " + std::string(boneName));
    // The bone's present display gives the text field its size, so it is measured before the new
    // holder replaces it.
    const auto holder = std::make_shared<Sprite>();
    holder->add<TextField>(
        bone->display()->width(), bone->display()->height(), std::to_string(number),
        TextFormat{
            .font = "AgencyBold", .size = size, .color = color, .bold = true, .hAlign = HAlign::Right});
    bone->setDisplay(holder);
}

}  // namespace game
