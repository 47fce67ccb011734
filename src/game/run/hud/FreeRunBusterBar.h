#pragma once

#include "game/run/hud/HudPiece.h"

namespace game {

/// Offers the single-use boosters that the player holds, for the first seconds of a free run.
class FreeRunBusterBar : public HudPiece {
public:
    static constexpr const char* HEATSTART = "heatstart";
    static constexpr const char* MULTISCORE = "multiscore";
    static constexpr double DISTANCE_BETWEEN_BUTTON = 80;

    FreeRunBusterBar();

    void update(double seconds);

private:
    struct Button {
        engine::ArmaturePtr anim;
        engine::Subscriptions events;
    };

    void addButton(const char* booster, std::string_view armatureName);
    void press(const char* booster, engine::Armature& pressed);
    void withdraw(const engine::Armature* except = nullptr);

    std::vector<Button> _buttons;
    double _timeLeft;
    bool _offering = true;
};

}  // namespace game
