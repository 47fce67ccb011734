#pragma once

#include "engine/skeleton/Armature.h"
#include "game/run/boosters/IBooster.h"

namespace game {

class Hero;

/// What is seen of the free run's double scores: a badge over the hero, whose "x2" then flies to the score
/// bar.
class MultipleScoreBooster : public IBooster {
public:
    explicit MultipleScoreBooster(Hero& hero);

    void onRemove(bool) override {}
    void update(double seconds) override;
    /// Takes the badge off the hero.
    void remove();

private:
    void onBadgeFinished(const std::string& animation);
    void showText();
    void releaseText();

    std::shared_ptr<engine::Sprite> _holder;  // on the hero's bone, at the scale of the stage
    engine::ArmaturePtr _badge;
    engine::ArmaturePtr _text;
    engine::Subscriptions _events;
};

}  // namespace game
