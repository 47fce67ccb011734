#pragma once

#include <functional>

#include "engine/movie/MovieClip.h"

namespace game {

/// A tap zone on an object of a movie, for as long as this lives. Its callbacks may destroy it, and carry
/// what they need in their captures.
class FlashButton {
public:
    using Callback = std::function<void()>;

    struct Options {
        int startFrame = 1;
        int stopFrame = -1;    ///< when above 0, the animation ends there; it always ends at its last frame
        Callback preCallback;  ///< at the tap, before the animation
        bool singleUse = false;
    };

    /// `onTouch` runs at the end of `tapAnim`, or at once when that is null.
    FlashButton(const engine::DisplayObjectPtr& tapZone, engine::MovieClipPtr tapAnim, Callback onTouch);
    FlashButton(const engine::DisplayObjectPtr& tapZone, engine::MovieClipPtr tapAnim, Callback onTouch,
                Options options);
    FlashButton(const FlashButton&) = delete;
    FlashButton& operator=(const FlashButton&) = delete;
    ~FlashButton();

private:
    void onTap();
    void onAnimationFrame();

    engine::MovieClipPtr _tapAnim;
    Callback _onTouch;
    Options _options;
    engine::Subscription _taps;
    engine::Subscription _frames;
    std::shared_ptr<bool> _alive = std::make_shared<bool>();
};

}  // namespace game
