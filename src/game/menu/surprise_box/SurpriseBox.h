#pragma once

#include "engine/ui/Control.h"

namespace game {

/// The pop-up that grants one random prize, and lets the player unpack it.
class SurpriseBox : public engine::ui::Control {
public:
    using Callback = std::function<void()>;

    /// The prize has been granted when this returns. `closed` runs after CONTINUE, not after the back key.
    /// False when the box could not be built; then nothing is granted, and the error has been reported.
    static bool show(Callback closed = {});
    /// Tallies a thousand draws in a message box, and grants nothing.
    static void surpriseBoxTest();

    explicit SurpriseBox(Callback closed) : _closed(std::move(closed)) {}

protected:
    void initialize() override;

private:
    void close();

    Callback _closed;
};

}  // namespace game
