#pragma once

#include "engine/display/Batcher.h"
#include "engine/display/Sprite.h"
#include "engine/display/Texture.h"
#include "engine/display/TouchRouter.h"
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
    ~Stage() override;

    /// At first the size of the screen.
    double stageWidth() const { return _size.width; }
    double stageHeight() const { return _size.height; }
    Size stageSize() const { return _size; }
    /// From (0, 0) to the stage's size; outside it lie the bars.
    Rect area() const { return {0, 0, _size.width, _size.height}; }
    void setStageSize(Size size);
    /// Of the window, in its pixels.
    Size screenSize() const;
    /// Where in the window the stage is shown.
    Rect viewport() const;

    /// Above all children, pop-ups included: movies.
    Sprite& movieLayer() { return *_movieLayer; }
    /// Above everything: what stands in for other programs.
    Sprite& systemLayer() { return *_systemLayer; }
    /// What a touch there would come down on, in any of the three; null for nothing.
    DisplayObject* touchTarget(Point position) const { return _touches.targetAt(position); }
    /// Empties all three.
    void clear();

    /// Marks the remaining steps of a touch as `claimed`.
    void claimTouch(int id) { _touches.claim(id); }
    /// The same for every touch that is down, but those on the system layer: nothing that opens later lies
    /// above them.
    void claimTouches() { _touches.claimAll(); }

    Graphics& graphics() { return *_graphics; }
    /// Draws a frame and shows it.
    void draw();
    /// Draws a frame and reads it back, at the size of the screen.
    Bitmap screenshot();
    /// Of the last frame drawn; the null back end counts them too.
    int drawCalls() const { return _drawCalls; }

    /// Behind the children. The bars around the stage are black.
    Color color = BLACK;
    Signal<> resized;
    /// Every step of a touch that came down in a bar beside, above or below the stage, in stage pixels: it
    /// begins outside `area()` and stays with the bar if it moves onto the stage. Nothing on the stage sees
    /// those.
    Signal<const Touch&> barTouched;

private:
    friend class Singletons;

    explicit Stage(std::unique_ptr<Graphics> graphics);

    bool isStage() const override { return true; }
    void drawFrame();

    std::unique_ptr<Graphics> _graphics;
    Size _size;
    std::shared_ptr<Sprite> _movieLayer = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> _systemLayer = std::make_shared<Sprite>();
    TouchRouter _touches{*this};
    Batcher _batcher;
    int _drawCalls = 0;
};

}  // namespace engine
