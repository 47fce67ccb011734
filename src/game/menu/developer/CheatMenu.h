#pragma once

#include "engine/ui/Control.h"

namespace game {

/// The developer's pop-up of cheats. Selecting a row runs it.
class CheatMenu : public engine::ui::Control {
public:
    static void show();

protected:
    void initialize() override;

private:
    void close();

    engine::Subscription _selections;
};

}  // namespace game
