#pragma once

#include "engine/display/Color.h"
#include "engine/display/Touch.h"
#include "engine/runtime/Signal.h"

#include <optional>
#include <string>

namespace engine {

class Batcher;
class DisplayObjectContainer;
struct DrawState;

/// A node of the display list. Always made with `make_shared`; its parent owns it.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject();

    double x() const { return _position.x; }
    double y() const { return _position.y; }
    Point position() const { return _position; }
    void setX(double x) { setPosition({x, _position.y}); }
    void setY(double y) { setPosition({_position.x, y}); }
    void setPosition(Point position);

    Point scale() const;
    double scaleX() const { return scale().x; }
    double scaleY() const { return scale().y; }
    void setScale(double x, double y);
    void setScale(double both) { setScale(both, both); }

    /// Clockwise, in radians.
    double rotation() const;
    void setRotation(double radians);
    /// The point of its own space that lies at `position`, and about which it scales and turns.
    void setPivot(Point pivot);

    /// From its own space to its parent's. A matrix that is set holds, skew and all, until scale, rotation
    /// or pivot are set.
    const Matrix& matrix() const { return _matrix; }
    void setMatrix(const Matrix& matrix);

    /// Of its bounds in the parent's space. Setting one scales the object; controls resize instead.
    virtual double width() const;
    virtual double height() const;
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    /// In the space of `target`, which need not be an ancestor; null stands for the stage, or the root of a
    /// tree that is not on it. An object that shows nothing gives the empty rectangle at its origin.
    Rect getBounds(const DisplayObject* target) const;
    Matrix matrixTo(const DisplayObject* target) const;
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;

    DisplayObjectContainer* parent() const { return _parent; }
    bool onStage() const;
    /// This may have been the last owner; from inside the object's own handlers use `dispose`.
    void removeFromParent();
    /// Leaves the parent at once and stays alive until the frame's next flush.
    void dispose();

    template <class T>
    std::shared_ptr<T> sharedAs() {
        return std::static_pointer_cast<T>(shared_from_this());
    }

    // --- For subclasses ---

    /// `state` has this object's own matrix, alpha and blend mode in it.
    virtual void render(Batcher& batcher, const DrawState& state) = 0;
    /// The box around all that it shows, with its own space mapped by `toTarget`; none when it shows nothing.
    virtual std::optional<Rect> measure(const Matrix& toTarget) const = 0;
    /// The topmost visible, touchable object at a point of its own space. By default itself, within its
    /// bounds.
    virtual DisplayObject* hitTest(Point local);
    /// The words that a player reads on this very object, for tools that read the screen.
    virtual std::string visibleText() const { return {}; }
    /// The mouse wheel turned over it. What does not return true passes on to the parent.
    virtual bool onWheel(double /*notches*/) { return false; }

    std::string name;
    double alpha = 1;
    bool visible = true;
    bool touchable = true;
    BlendMode blendMode = BlendMode::Auto;

    /// Emitted for the object and all below it, parents first, after the hooks of the same name.
    /// By then the tree has already changed.
    Signal<> addedToStage;
    Signal<> removedFromStage;
    Signal<const Touch&> touched;
    /// A touch began and ended on it or on something within it.
    Signal<> clicked;

protected:
    virtual void onAddedToStage() {}
    /// Not called from a destructor: what must end with an object is a member of it.
    virtual void onRemovedFromStage() {}

private:
    friend class DisplayObjectContainer;

    virtual bool isStage() const { return false; }
    /// Tells the object and all below it that they came onto the stage or left it, if they do not know yet.
    void announceStage();
    virtual void announceStageToChildren() {}
    void decompose();
    void recompose();

    DisplayObjectContainer* _parent = nullptr;
    Point _position;
    Point _scale{1, 1};
    Point _pivot;
    double _rotation = 0;
    Matrix _matrix;
    bool _matrixWasSet = false;  // then scale and rotation are worked out from it on demand
    bool _announcedOnStage = false;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

}  // namespace engine
