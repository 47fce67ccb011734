#pragma once

#include "engine/display/Sprite.h"
#include "engine/runtime/Singletons.h"

namespace engine {

class Graphics;
struct Bitmap;

/// The root of the display list, and the way of touches into it. A singleton that the host creates after
/// the runtime. Whatever the window's size, the stage is shown whole, centred and undistorted.
///
/// Two more layers lie above its children. There a touch goes to the topmost object that listens (or lies
/// within one that listens) for touches or clicks, and otherwise falls through.
class Stage : public DisplayObjectContainer {
public:
    static Stage& get();
    static Stage& create(std::unique_ptr<Graphics> graphics);

    double stageWidth() const;
    double stageHeight() const;
    void setStageSize(Size size);
    /// Of the window, in its pixels.
    Size screenSize() const;
    /// Where in the window the stage is shown.
    Rect viewport() const;

    /// Above all children, pop-ups included: movies.
    Sprite& movieLayer();
    /// Above everything: what stands in for other programs.
    Sprite& systemLayer();
    /// Empties all three.
    void clear();

    Graphics& graphics();
    /// Draws a frame and shows it.
    void draw();
    /// Draws a frame and reads it back, at the size of the screen.
    Bitmap screenshot();
    /// Of the last frame drawn; the null back end counts them too.
    int drawCalls() const;

    /// Behind the children. The bars around the stage are black.
    Color color = BLACK;
    Signal<> resized;
};

}  // namespace engine
