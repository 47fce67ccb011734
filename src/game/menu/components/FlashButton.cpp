#include "game/menu/components/FlashButton.h"

#include "game/shared/Assert.h"

using namespace engine;

namespace game {
namespace {

/// By a copy, which outlives the button.
void call(FlashButton::Callback callback) {  // NOLINT(performance-unnecessary-value-param)
    if (callback)
        callback();
}

}  // namespace

FlashButton::FlashButton(const DisplayObjectPtr& tapZone, MovieClipPtr tapAnim, Callback onTouch)
    : FlashButton(tapZone, std::move(tapAnim), std::move(onTouch), Options()) {}

FlashButton::FlashButton(const DisplayObjectPtr& tapZone, MovieClipPtr tapAnim, Callback onTouch,
                         Options options)
    : _tapAnim(std::move(tapAnim)), _onTouch(std::move(onTouch)), _options(std::move(options)) {
    assertThat(tapZone != nullptr, "FlashButton: missing tap zone");
    _taps = tapZone->clicked.connect([this] { onTap(); });
}

FlashButton::~FlashButton() {
    if (_tapAnim)
        _tapAnim->stop();
}

void FlashButton::onTap() {
    if (_options.singleUse)
        _taps.cancel();
    const std::weak_ptr alive = _alive;
    call(_options.preCallback);
    if (alive.expired())
        return;
    if (!_tapAnim) {
        call(_onTouch);
        return;
    }
    _frames = _tapAnim->enterFrame.connect([this] { onAnimationFrame(); });
    _tapAnim->gotoAndPlay(_options.startFrame);
}

void FlashButton::onAnimationFrame() {
    const int frame = _tapAnim->currentFrame();
    if (frame != _options.stopFrame && frame != _tapAnim->totalFrames())
        return;
    _frames.cancel();
    _tapAnim->stop();
    call(_onTouch);
}

}  // namespace game
