/*
 * Lays out the frame of a menu screen: a background, a header if wanted, a holder for the content
 * and a bar of buttons below. Button actions and the lives pop-up run only while `takesInput`
 * allows it. A screen that opens a pop-up hides itself, waits for that pop-up to leave the stage
 * and then refreshes its header.
 */
#include "game/menu/MenuScreen.h"

#include "engine/ui/PopUpManager.h"
#include "game/core/Main.h"
#include "game/core/localization/Local.h"
#include "game/menu/MenuHeader.h"
#include "game/menu/regeneration/RegenerationMenu.h"

using namespace engine;
using namespace engine::ui;

namespace game {
namespace {

constexpr double BUTTON_MARGIN = 20;
/// The bar's lit edge is not part of the room in which buttons are centred.
constexpr double BUTTON_DROP = 2;

// The side buttons keep a margin from their edge; any other slot is centred.
Placement placementOf(MenuScreen::Slot slot) {
    switch (slot) {
    case MenuScreen::Slot::Left: return {.style = GameTheme::BACK_BUTTON, .left = BUTTON_MARGIN};
    case MenuScreen::Slot::Right: return {.style = GameTheme::FORWARD_BUTTON, .right = BUTTON_MARGIN};
    default: return {.style = GameTheme::BUTTON_MIDDLE, .centerX = 0};
    }
}

}  // namespace

MenuScreen::MenuScreen(Header header) {
    place<Container>(
        {.style = GameTheme::PANELSCREEN_WITH_BACKGROUND, .left = 0, .right = 0, .top = 0, .bottom = 0});
    if (header == Header::Shown)
        _header = place<MenuHeader>({.left = 0, .top = 0});
    // The header has to be placed by now, since it decides whether the holder starts at
    // `MenuHeader::HEIGHT` or at 0.
    _holder = place<Container>(
        {.left = 0, .right = 0, .top = _header ? MenuHeader::HEIGHT : 0, .bottom = BAR_HEIGHT});
    _bar = place<Container>({.style = GameTheme::PANEL_WITH_HEX_BACKGROUND,
                             .height = BAR_HEIGHT,
                             .left = 0,
                             .right = 0,
                             .bottom = 0});
}

std::shared_ptr<BrakkoButton> MenuScreen::addButton(Slot slot, std::string_view textKey, Action action) {
    return addButton(placementOf(slot), textKey, std::move(action));
}

std::shared_ptr<BrakkoButton> MenuScreen::addButton(Placement placement, std::string_view textKey,
                                                    Action action) {
    // A width given by the caller is kept, but the height and the vertical position are
    // overwritten, so that buttons line up in the bar.
    placement.width = placement.width.value_or(BUTTON_SIZE.width);
    placement.height = BUTTON_SIZE.height;
    placement.centerY = BUTTON_DROP;
    auto button = _bar->place<BrakkoButton>(std::move(placement), Local::get(textKey));
    // Input is checked at the moment of the press, not when the button is made, so a press during
    // a change of state does nothing.
    button->onTriggered([this, action = std::move(action)] {
        if (takesInput())
            action();
    });
    return button;
}

void MenuScreen::openLivesPopUp() {
    if (!takesInput())
        return;
    // The pop-up must be shown first: `whenPopUpCloses` attaches to whichever is on top at that
    // moment.
    RegenerationMenu::show({});
    yieldToPopUp();
}

void MenuScreen::yieldToPopUp() {
    hideForPopUp();
    whenPopUpCloses([this] { refreshAfterPopUp(); });
}

void MenuScreen::refreshAfterPopUp() {
    // A screen built without a header has nothing to refresh.
    if (_header)
        _header->updateHeader();
}

bool MenuScreen::takesInput() const {
    // Refuses once the screen has been handed over, while it is off the stage and while the game
    // changes state.
    return !_handedOver && onStage() && !Main::getInst().isChangingState();
}

void MenuScreen::whenPopUpCloses(Action closed) {
    const ControlPtr popUp = PopUpManager::get().topPopUp();
    // With nothing open there is no closing to wait for, so the action runs at once.
    if (!popUp) {
        closed();
        return;
    }
    // The connection is kept in a single member, so a further call puts its own in place of the
    // earlier one.
    _popUpClosed = popUp->removedFromStage.connect([this, closed = std::move(closed)] {
        // The pop-up may go away after this screen has left the stage, and then the action is
        // skipped.
        if (onStage())
            closed();
    });
}

}  // namespace game
