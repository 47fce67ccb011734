#pragma once

#include "engine/ui/Control.h"

#include <array>

namespace game {

/// Six pips that fill upwards with a booster's grade.
class BoosterGrade : public engine::ui::Control {
public:
    BoosterGrade();

    /// Takes the grade on offer, and so shows one pip fewer.
    void setGrade(int nextGrade);

private:
    std::array<engine::ui::ControlPtr, 6> _pips;
};

}  // namespace game
