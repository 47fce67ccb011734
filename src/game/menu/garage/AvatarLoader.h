#pragma once

#include "engine/movie/MovieClip.h"

namespace game {

/// Loads one hero's card, and hears the taps on it. A load that fails is logged, and leaves it without a
/// view.
class AvatarLoader {
public:
    using Callback = std::function<void(const AvatarLoader&)>;

    AvatarLoader(Callback onLoaded, Callback onTap, const std::string& url, std::string id);
    AvatarLoader(const AvatarLoader&) = delete;
    AvatarLoader& operator=(const AvatarLoader&) = delete;

    /// Null until it has loaded.
    const engine::MovieClipPtr& view() const { return _view; }
    /// The hero's name.
    const std::string& id() const { return _id; }

private:
    std::string _id;
    engine::MovieClipPtr _view;
    engine::Subscription _loading;
    engine::Subscription _taps;
};

}  // namespace game
