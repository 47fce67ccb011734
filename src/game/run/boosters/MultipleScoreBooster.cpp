/*
 * Takes a badge on the hero's bone through "show", "idle" and "hide", each step set off by the end
 * of the one before. The text joins it for "idle" and is then handed to the game state, which
 * flies it on from where it was seen. update advances both armatures.
 */
#include "game/run/boosters/MultipleScoreBooster.h"

#include "game/run/GameState.h"
#include "game/run/Hero.h"
#include "game/run/hud/HudPiece.h"

namespace game {

using namespace engine;

MultipleScoreBooster::MultipleScoreBooster(Hero& hero)
    : _holder(hero.look().anchor("boosterbkg").add<Sprite>()),
      _badge(HudPiece::takeArmature("hero_booster_bkg")),
      _text(HudPiece::takeArmature("booster_x2icon")) {
    // A hero at scale 0.5 gives the holder 2, and the two multiply to 1.
    _holder->setScale(1 / hero.look().scale());
    _badge->play("show");
    _badge->display()->setPosition(-HudPiece::markerOf(*_badge, "boosterbkg").centre());
    _holder->addChild(_badge->display());
    _text->play("blink1");

    const auto finished = [this](const std::string& animation) { onBadgeFinished(animation); };
    _events += _badge->completed.connect(finished);
    _events += _badge->loopCompleted.connect(finished);
}

void MultipleScoreBooster::update(double seconds) {
    // The copy keeps the armature alive through its own advance: when "hide" ends, remove() resets
    // _badge in the middle of this call.
    if (const ArmaturePtr badge = _badge)
        badge->advanceTime(seconds);
    // Null once releaseText has given it away.
    if (_text)
        _text->advanceTime(seconds);
}

void MultipleScoreBooster::remove() {
    _events.clear();
    _holder->removeChildren();
    _holder->removeFromParent();
    _badge.reset();
}

void MultipleScoreBooster::onBadgeFinished(const std::string& animation) {
    if (animation == "show") {
        _badge->play("idle");
        showText();
    } else if (animation == "idle") {
        _badge->play("hide");
        releaseText();
    } else {
        remove();
    }
}

void MultipleScoreBooster::showText() {
    // The badge's marker counts upward from its origin.
    const Rect place = HudPiece::markerOf(*_badge, "bonex2");
    const Rect own = HudPiece::markerOf(*_text, "bonex2");
    // With a place of (10, 20) and an own of (4, 5), the text is shifted by (6, -25) from the
    // badge.
    _text->display()->setPosition(_badge->display()->position() + Point{place.x - own.x, -place.y - own.y});
    _holder->addChild(_text->display());
}

void MultipleScoreBooster::releaseText() {
    // Read while the text still hangs in the holder, since its place on the stage depends on its
    // parents.
    const Point onStage = _text->display()->localToGlobal({});
    _holder->removeChild(*_text->display());
    GameState::current().flyX2text(std::exchange(_text, nullptr), onStage);
}

}  // namespace game
