/*
 * Checks the loaded box movie and then takes it through three phases: a closed loop up to the
 * label activate, the opening after a tap, and an open loop from idle2 to the last frame. Both
 * loops share the subscription _loop, so the first must be cancelled before the opening can play.
 * The prize's key and texts are stored beforehand and read only when the movie needs them. The
 * continue callback runs from the movie's button, or by itself when that button is absent.
 */
#include "game/menu/surprise_box/SurpriseBoxLoader.h"

#include "engine/runtime/Logger.h"
#include "engine/runtime/Runtime.h"
#include "game/core/localization/Local.h"
#include "game/core/sounds/BrakkoSounds.h"
#include "game/shared/Params.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

using namespace engine;

namespace game {

namespace {
constexpr Logger logger{"SwfLoader"};
}

void SurpriseBoxLoader::setPrize(std::string key, std::string prizeName, std::string descr) {
    _prizeKey = std::move(key);
    _prizeName = std::move(prizeName);
    _prizeDescr = std::move(descr);
}

void SurpriseBoxLoader::onMovieLoaded(MovieClipPtr movie) {
    // A box that could not be opened is never attached: its prize is granted with the attach, and the pop-up
    // would stay over the screen with nothing to tap.
    std::vector<std::string> missing;
    if (!std::dynamic_pointer_cast<MovieClip>(getChildByInstanceName(*movie, "target")))
        missing.emplace_back("child \"target\"");
    for (const char* label : {"activate", "idle2"})
        if (!movie->frameOf(label))
            missing.push_back(fmt::format("label \"{}\"", label));
    // All gaps are gathered first, so that one message names them together, for example: has no
    // child "target", label "idle2".
    if (!missing.empty()) {
        const std::string cause = fmt::format("has no {}", fmt::join(missing, ", "));
        logger.error("Movie {0} {1}", source(), cause);
        return failed.emit(source() + ": " + cause);
    }
    // The argument is moved away here, so the clip is reached through _movieClip and the find
    // methods from now on. The checks above are what allow the target and both frame numbers to be
    // dereferenced without a test.
    SwfLoader::onMovieLoaded(std::move(movie));
    const MovieClipPtr target = findChild("target");
    const int opening = *findFrame("activate");
    const int open = *findFrame("idle2");

    showPrize(*target);
    setClipText(findChild("surprise_box"), Local::get("surprise box"));
    setClipText(findChild("text_open"), Local::get("open container"));
    loop(1, opening);
    const auto onTap = [this] {
        BrakkoSounds::get().tapChest();
        // A loop still connected would send the movie back to frame 1 as soon as it stood at or
        // past activate, and the box would never open.
        _loop.cancel();
    };
    _openZone.emplace(
        target, _movieClip, [this, open] { onOpened(open); },
        FlashButton::Options{
            .startFrame = opening, .stopFrame = open, .preCallback = onTap, .singleUse = true});
}

// The loop and the tap zones work on the clip, so they are dropped before the base class removes
// it.
void SurpriseBoxLoader::removeClip() {
    _loop.cancel();
    _openZone.reset();
    _continueZone.reset();
    SwfLoader::removeClip();
}

void SurpriseBoxLoader::showPrize(MovieClip& target) const {
    const std::optional<int> frame = target.frameOf(_prizeKey);
    // A key without a label is logged and the target keeps its frame. The box can still be opened,
    // and its prize is granted all the same.
    if (!frame)
        return logMissing("label", _prizeKey);
    target.gotoAndStop(*frame);
    // Looked up after the jump, since a clip's children depend on the frame it stands on. Only a
    // frame with text_nuts shows an amount, read from the parameters under the prize's key.
    if (const MovieClipPtr nuts = target.child("text_nuts"); nuts && nuts->numChildren() > 0)
        setClipText(std::dynamic_pointer_cast<MovieClip>(nuts->children().front()),
                    Params::get()["chest"]["cogs_count"][_prizeKey].toText());
}

void SurpriseBoxLoader::onOpened(int idleFrame) {
    BrakkoSounds::get().openChest();
    const MovieClipPtr button = _movieClip->child("continue_button");
    if (!button) {
        // The prize has been shown; the box closes once this tap is handled, as CONTINUE would close it.
        logMissing("child", "continue_button");
        // The weak link covers a box that is destroyed before the deferred call runs, and onStage
        // one that is still held but no longer shown.
        Runtime::get().defer([link = std::weak_ptr(sharedAs<SurpriseBoxLoader>())] {
            if (const auto box = link.lock(); box && box->onStage())
                box->_onContinue();
        });
        return;
    }
    button->gotoAndStop(1);
    setClipText(findChild("continue_text"), Local::get("surprise_continue"));
    setClipText(findChild("object_name"), _prizeName);
    setClipText(findChild("object_descr"), _prizeDescr);
    const auto onPressed = [this] {
        BrakkoSounds::get().continueChestClick();
        _onContinue();
    };
    _continueZone.emplace(button, button, onPressed, FlashButton::Options{.singleUse = true});
    loop(idleFrame, _movieClip->totalFrames());
}

void SurpriseBoxLoader::loop(int first, int end) {
    _movieClip->gotoAndPlay(first);
    _loop = _movieClip->enterFrame.connect([this, first, end] {
        // The end frame is the turning point and is not played through: if activate is frame 40,
        // the closed loop returns to 1 on reaching 40.
        if (_movieClip->currentFrame() >= end)
            _movieClip->gotoAndPlay(first);
    });
}

}  // namespace game
