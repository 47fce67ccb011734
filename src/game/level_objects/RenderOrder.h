#pragma once

namespace game {

/// Render layers at creation; the level then orders its objects from `LEVEL_OBJECT` up.
struct RenderOrder {
    static constexpr int BACKGROUND = 0;
    static constexpr int LEVEL_OBJECT_BEFORE = 1;
    static constexpr int LEVEL_OBJECT = 2;
    static constexpr int HERO = 3;
};

}  // namespace game
