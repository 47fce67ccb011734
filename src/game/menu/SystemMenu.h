#pragma once

#include <functional>
#include <string>

#include "engine/ui/Control.h"
#include "game/menu/IBack.h"

namespace game {

class BrakkoButton;

/// The modal message box. It shows its texts as given, and has a button for each callback that is given.
/// A button runs its callback and then closes the box, also when the callback throws; the back key removes
/// it without either, also while a run loads.
class SystemMenu : public engine::ui::Control, public IBack {
public:
    using Callback = std::function<void()>;

    static std::shared_ptr<SystemMenu> show(std::string title, std::string text, Callback onOk,
                                            Callback onCancel = {});

    SystemMenu(std::string title, std::string text, Callback onOk, Callback onCancel);

    void setOkButtonLabel(std::string label);
    void setCancelButtonLabel(std::string label);

    /// Runs no callback. Does nothing for a box that is not open.
    void close();
    void onBack() override { close(); }

protected:
    void initialize() override;

private:
    std::shared_ptr<BrakkoButton> addButton(Control& row, std::string_view textKey, const Callback& callback);

    Callback _okCallback;
    Callback _cancelCallback;
    std::string _headerText;
    std::string _infoText;
    std::shared_ptr<BrakkoButton> _okButton;
    std::shared_ptr<BrakkoButton> _cancelButton;
};

}  // namespace game
