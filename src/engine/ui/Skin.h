#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/display/Texture.h"

namespace engine::ui {

/// A look that can be drawn at any size, by any number of controls at once. The empty skin, which is also
/// what a missing texture gives, draws nothing.
///
/// Slices are measured as the texture's own size is. `scale` takes that to the skin's natural size.
class Skin {
public:
    Skin() = default;

    static Skin fill(Color color, double alpha = 1, Size naturalSize = {});
    /// Stretched as a whole.
    static Skin picture(const TexturePtr& texture, double scale = 1);
    /// The ends keep their proportions at every height, and the middle takes the width that they leave.
    static Skin threeSlice(const TexturePtr& texture, double left, double middle, double scale = 1);
    /// The same from top to bottom.
    static Skin uprightThreeSlice(const TexturePtr& texture, double top, double middle, double scale = 1);
    /// The corners are drawn at `scale`, and the rest stretches.
    static Skin nineSlice(const TexturePtr& texture, const Rect& centre, double scale = 1);
    /// An object that has no parent, drawn as it is whatever the control's size.
    static Skin object(const DisplayObjectPtr& object);

    explicit operator bool() const { return _draw != nullptr; }
    Size naturalSize() const { return _naturalSize; }
    void draw(Batcher& batcher, const DrawState& state, Size size) const;

private:
    using Draw = std::function<void(Batcher&, const DrawState&, Size)>;

    Skin(Size naturalSize, Draw draw);
    /// `cornerScale` gives the scale of the fixed parts for a size.
    static Skin sliced(const TexturePtr& texture, const Rect& centre, double scale,
                       std::function<double(Size)> cornerScale);

    Size _naturalSize;
    std::shared_ptr<const Draw> _draw;
};

/// A missing `down` or `disabled` skin looks like `up`.
struct ButtonSkins {
    Skin up;
    Skin down;
    Skin disabled;
};

}  // namespace engine::ui
