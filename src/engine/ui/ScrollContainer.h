#pragma once

#include "engine/ui/Container.h"
#include "engine/ui/ScrollMotion.h"

namespace engine::ui {

/// A window onto content of its own width and of any height. It scrolls by drag, by wheel and by the thumb
/// at its right edge.
class ScrollContainer : public Control {
public:
    ScrollContainer();

    Container& content() { return *_content; }
    double scrollPosition() const { return _motion.position(); }
    void setScrollPosition(double position);

    void render(Batcher& batcher, const DrawState& state) override;
    DisplayObject* hitTest(Point local) override;
    bool onWheel(double notches) override;

protected:
    /// After each validation and each move.
    virtual void showVisibleContent();

    Size measureContent() override;
    void draw() override;

private:
    struct Drag {
        int touchId;
        double y;
        bool onThumb;
        bool started = false;
    };

    void onTouch(const Touch& touch);
    void beginDrag(int touchId, Point local);
    void moveDrag(double y);
    void endDrag();
    void advance(double seconds);
    Rect thumb() const;

    std::shared_ptr<Container> _content = std::make_shared<Container>();
    ScrollMotion _motion;
    std::optional<Drag> _drag;
    Subscriptions _subscriptions;
};

}  // namespace engine::ui
