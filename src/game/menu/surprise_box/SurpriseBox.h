#pragma once

#include "engine/runtime/Subscription.h"
#include "engine/ui/Control.h"

namespace game {

/// The pop-up that grants one random prize, and lets the player unpack it.
class SurpriseBox : public engine::ui::Control {
public:
    using Callback = std::function<void()>;

    /// The prize is granted once the box's movie has loaded, and `granted` runs then. `closed` runs after
    /// CONTINUE, not after the back key. False when the box could not be built, and then neither callback
    /// runs. A box whose movie cannot be loaded, or cannot be opened, closes as after CONTINUE. Either way
    /// nothing is granted, `granted` does not run, and the error has been logged.
    static bool show(Callback closed = {}, Callback granted = {});
    /// Tallies a thousand draws in a message box, and grants nothing.
    static void surpriseBoxTest();

    SurpriseBox(Callback closed, Callback granted)
        : _closed(std::move(closed)), _granted(std::move(granted)) {}

protected:
    void initialize() override;

private:
    void close();

    Callback _closed;
    Callback _granted;
    /// The prize's, until it is granted.
    Callback _grant;
    engine::Subscriptions _movie;
};

}  // namespace game
