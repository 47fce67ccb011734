#pragma once

#include "engine/display/Sprite.h"

namespace game {

/// A sprite whose children come and go without stage events.
class FastSprite : public engine::Sprite {
public:
    void addChild(engine::DisplayObjectPtr child) override;
    void addChildAt(engine::DisplayObjectPtr child, int index) override;
    void removeChild(engine::DisplayObject& child) override;
    engine::DisplayObjectPtr removeChildAt(int index) override;
};

}  // namespace game
