#pragma once

#include "engine/runtime/Subscription.h"

#include <string>

namespace game {

/// Loads "font/<name>.png" and ".fnt" and registers the font for text fields, unless it is destroyed first.
/// A font that fails to load is simply not there.
class InitBitmapFont {
public:
    explicit InitBitmapFont(const std::string& name);

private:
    engine::Subscription _pending;
};

}  // namespace game
