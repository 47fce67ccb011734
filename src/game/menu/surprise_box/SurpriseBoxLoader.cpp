#include "game/menu/surprise_box/SurpriseBoxLoader.h"

#include "game/core/localization/Local.h"
#include "game/core/sounds/BrakkoSounds.h"
#include "game/shared/Assert.h"
#include "game/shared/Params.h"

using namespace engine;

namespace game {

void SurpriseBoxLoader::setPrize(std::string key, std::string prizeName, std::string descr) {
    _prizeKey = std::move(key);
    _prizeName = std::move(prizeName);
    _prizeDescr = std::move(descr);
}

void SurpriseBoxLoader::onMovieLoaded(MovieClipPtr movie) {
    SwfLoader::onMovieLoaded(std::move(movie));
    const MovieClipPtr target = findChild("target");
    const std::optional<int> opening = findFrame("activate");
    const std::optional<int> open = findFrame("idle2");
    if (!target || !opening || !open)
        return;

    showPrize(*target);
    setClipText(findChild("surprise_box"), Local::get("surprise box"));
    setClipText(findChild("text_open"), Local::get("open container"));
    loop(1, *opening);
    const auto onTap = [this] {
        BrakkoSounds::get().tapChest();
        _loop.cancel();
    };
    _openZone.emplace(
        target, _movieClip, [this, open] { onOpened(*open); },
        FlashButton::Options{
            .startFrame = *opening, .stopFrame = *open, .preCallback = onTap, .singleUse = true});
}

void SurpriseBoxLoader::removeClip() {
    _loop.cancel();
    _openZone.reset();
    _continueZone.reset();
    SwfLoader::removeClip();
}

void SurpriseBoxLoader::showPrize(MovieClip& target) const {
    const std::optional<int> frame = target.frameOf(_prizeKey);
    if (!frame)
        return logMissing("label", _prizeKey);
    target.gotoAndStop(*frame);
    if (const MovieClipPtr nuts = target.child("text_nuts"); nuts && nuts->numChildren() > 0)
        setClipText(std::dynamic_pointer_cast<MovieClip>(nuts->children().front()),
                    Params::get()["chest"]["cogs_count"][_prizeKey].toText());
}

void SurpriseBoxLoader::onOpened(int idleFrame) {
    BrakkoSounds::get().openChest();
    const MovieClipPtr button = _movieClip->child("continue_button");
    assertThat(button != nullptr, "missing instance name continue_button");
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
        if (_movieClip->currentFrame() >= end)
            _movieClip->gotoAndPlay(first);
    });
}

}  // namespace game
