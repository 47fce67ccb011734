/*
 * Offers a button for each of two boosters that the player has in stock, until one is pressed or
 * the time runs out. Either way `withdraw` ends the offer and plays "hide" on the buttons that
 * remain. A button leaves the bar when its last animation completes, so `update` must go on
 * advancing them after the offer has ended.
 */
#include "game/run/hud/FreeRunBusterBar.h"

#include "engine/display/Stage.h"
#include "game/core/PlayerData.h"
#include "game/run/GameState.h"
#include "game/run/Hero.h"
#include "game/shared/Params.h"

namespace game {

using namespace engine;

FreeRunBusterBar::FreeRunBusterBar()
    : HudPiece(std::make_shared<Sprite>()), _timeLeft(Params::get().number("timeShowFreerunBooster")) {
    addButton(HEATSTART, "FreeRunBoosterSpeedUp");
    addButton(MULTISCORE, "FreeRunBoosterScoreBonus");
    // The buttons must be in place by now, because centring uses the width that they give the bar.
    centreAcross();
    display().setY(Stage::get().stageHeight() - display().height());
    show(true);
}

void FreeRunBusterBar::update(double seconds) {
    for (const Button& button : _buttons)
        button.anim->advanceTime(seconds);
    // Also a button that is still being pressed hides once the time is up.
    if ((_timeLeft -= seconds) < 0)
        withdraw();
}

void FreeRunBusterBar::addButton(const char* booster, std::string_view armatureName) {
    if (PlayerData::get().freeRunBoosterCount(booster) <= 0)
        return;
    Button button{takeArmature(armatureName)};
    Armature& anim = *button.anim;
    anim.play("blink", {.loops = Armature::FOREVER});
    // The place follows from the buttons already added, so a booster out of stock leaves no gap:
    // two buttons stand at 0 and 80, a single one at 0.
    anim.display()->setX(DISTANCE_BETWEEN_BUTTON * static_cast<double>(_buttons.size()));
    static_cast<Sprite&>(display()).addChild(anim.display());

    // The reference is to the armature, which the button's pointer owns, so it stays valid when
    // the button moves into the vector.
    button.events += anim.display()->touched.connect([this, booster, &anim](const Touch& touch) {
        if (touch.phase == TouchPhase::Began)
            press(booster, anim);
    });
    button.events +=
        anim.completed.connect([&anim](const std::string&) { anim.display()->removeFromParent(); });
    _buttons.push_back(std::move(button));
}

void FreeRunBusterBar::press(const char* booster, Armature& pressed) {
    GameState& run = GameState::current();
    // One booster at most is used from the bar: after the first press or the time limit, touches
    // on buttons that are still hiding do nothing.
    if (!_offering || run.getHero().isDead())
        return;
    // The booster is built first, so that one that cannot be built is not taken from the stock.
    if (booster == std::string_view(HEATSTART))
        run.applySpeedUpBuster();
    else
        run.applyMultipleScoreBuster();
    PlayerData& profile = PlayerData::get();
    --profile.freeRunBoosters()[booster];
    profile.save();
    pressed.play("press", {.loops = 1});
    withdraw(&pressed);
}

void FreeRunBusterBar::withdraw(const Armature* except) {
    _offering = false;
    for (const Button& button : _buttons) {
        Armature& anim = *button.anim;
        // `update` comes here in every frame once the time is up, so buttons that are gone or
        // already hiding are skipped and "hide" is not started over.
        const bool ended = anim.display()->parent() == nullptr;
        if (&anim != except && !ended && anim.currentAnimation() != "hide")
            anim.play("hide", {.loops = 1});
    }
}

}  // namespace game
