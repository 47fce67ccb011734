/*
 * Builds a message box from two texts and up to two callbacks, and opens it through the pop-up
 * manager. The constructor only stores what it is given; `initialize` makes the labels and buttons
 * from it. Every way out of the box ends in `close`, which takes it off the manager.
 */
#include "game/menu/SystemMenu.h"

#include "engine/ui/Container.h"
#include "engine/ui/Label.h"
#include "engine/ui/PopUpManager.h"
#include "game/core/localization/Local.h"
#include "game/menu/GameTheme.h"
#include "game/menu/components/BrakkoButton.h"
#include "game/shared/Assert.h"

using namespace engine;
using namespace engine::ui;

namespace game {

std::shared_ptr<SystemMenu> SystemMenu::show(std::string title, std::string text, Callback onOk,
                                             Callback onCancel) {
    return PopUpManager::get().open<SystemMenu>(std::move(title), std::move(text), std::move(onOk),
                                                std::move(onCancel));
}

SystemMenu::SystemMenu(std::string title, std::string text, Callback onOk, Callback onCancel)
    : _okCallback(std::move(onOk)),
      _cancelCallback(std::move(onCancel)),
      _headerText(std::move(title)),
      _infoText(std::move(text)) {}

void SystemMenu::setOkButtonLabel(std::string label) {
    // The button exists only after `initialize`, and only if its callback was given.
    assertThat(_okButton != nullptr, "SystemMenu: the box has no OK button");
    _okButton->setLabel(std::move(label));
}

void SystemMenu::setCancelButtonLabel(std::string label) {
    assertThat(_cancelButton != nullptr, "SystemMenu: the box has no cancel button");
    _cancelButton->setLabel(std::move(label));
}

void SystemMenu::close() {
    PopUpManager::get().removePopUp(*this);
}

void SystemMenu::initialize() {
    const auto panel =
        place<Container>({.style = GameTheme::PANEL_WITH_SYSTEM_BACKGROUND, .width = 500, .height = 500});
    // Down the panel's 500, the title takes 10 to 94 and the centred text 120 to 380, which leaves
    // 400 to 480 for buttons 80 high with 20 below them.
    panel->place<Label>(
        {.style = GameTheme::LABLE_LARGE_FONT, .width = 460, .height = 84, .left = 20, .top = 10},
        _headerText, HAlign::Center, VAlign::Center);
    panel->place<Label>({.width = 440, .height = 260, .left = 30, .centerY = 0}, _infoText, HAlign::Center,
                        VAlign::Center);

    const auto row =
        panel->place<Container>({.style = GameTheme::PANEL_NO_BACKGROUND, .bottom = 20, .centerX = 0});
    row->setRowLayout({.gap = 20});
    // An empty callback means no button. The row is centred, so a single button stands in the
    // middle, and two take 200 + 20 + 200 = 420 of the panel's width.
    if (_okCallback) {
        _okButton = addButton(*row, "ok", _okCallback);
        _okButton->typeBtn = BrakkoButton::TYPE_CONFIRM_SELECT;
    }
    if (_cancelCallback)
        _cancelButton = addButton(*row, "cancel", _cancelCallback);
}

std::shared_ptr<BrakkoButton> SystemMenu::addButton(Control& row, std::string_view textKey,
                                                    const Callback& callback) {
    auto button = row.place<BrakkoButton>({.style = GameTheme::BUTTON_MIDDLE, .width = 200, .height = 80},
                                          Local::get(textKey));
    // The handler holds its own copy of the callback, but reaches the box through a plain `this`,
    // so it relies on the box being alive when the callback returns.
    button->onTriggered([this, callback] {
        // Closed whatever the callback does; what it throws still reaches the report of uncaught errors.
        try {
            callback();
        } catch (...) {
            close();
            throw;
        }
        close();
    });
    return button;
}

}  // namespace game
