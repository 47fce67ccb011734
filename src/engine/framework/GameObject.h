#pragma once

#include "engine/runtime/Geometry.h"

#include <memory>
#include <string>

namespace engine {

class Armature;
class DisplayObject;
class State;
class ViewHolder;

/// A named thing in a state's world, with a place and perhaps a view. Always made with `make_shared`; the
/// state owns it from `State::add` until it has been destroyed.
class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    explicit GameObject(std::string name, Point position = {});
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    virtual ~GameObject();

    const std::string& name() const { return _name; }
    /// Null before it is added and after it is destroyed.
    State* state() const { return _state; }

    /// Marks it for removal: it is hidden and hears nothing more, and is destroyed between two updates.
    void kill();
    bool isKilled() const { return _killed; }

    /// Of its centre.
    Point position() const { return _position; }
    double x() const { return _position.x; }
    double y() const { return _position.y; }
    virtual void setPosition(Point position);
    void setX(double x) { setPosition({x, _position.y}); }
    void setY(double y) { setPosition({_position.x, y}); }
    /// Moves it together with all that it remembers of the world, as when the world's origin shifts.
    virtual void shiftBy(Point delta) { setPosition(_position + delta); }

    const std::shared_ptr<DisplayObject>& view() const { return _view; }
    /// Puts the view at minus half its present size, which centres a picture whose origin is its corner.
    void setView(std::shared_ptr<DisplayObject> view);
    /// The same with an armature's display; the state advances the armature after the objects' updates.
    void setView(std::shared_ptr<Armature> armature);
    /// Moves the centred view.
    Point viewOffset() const { return _viewOffset; }
    void setViewOffset(Point offset);
    /// Flips the view, offset included, about the object's x.
    bool isMirrored() const { return _mirrored; }
    void setMirrored(bool mirrored);
    /// A higher layer is drawn above a lower one.
    int layer() const;
    void setLayer(int layer);

    template <class T>
    std::shared_ptr<T> sharedAs() {
        return std::static_pointer_cast<T>(shared_from_this());
    }

protected:
    /// Inside `State::add`, before the view reaches the display list. An override calls its base first.
    virtual void initialize() {}
    /// After the physics of a frame and before any object's `update`.
    virtual void afterPhysics() {}
    virtual void update(double /*seconds*/) {}
    /// Once, when the state lets go of an object that was added. View and body go afterwards.
    virtual void destroy() {}

    /// Cleared by an object whose `update` somebody else calls.
    bool takesUpdates = true;

private:
    friend class State;

    virtual void releaseBody() {}
    void release();
    void placeHolder();

    std::string _name;
    State* _state = nullptr;
    bool _killed = false;
    Point _position;
    std::shared_ptr<ViewHolder> _holder;
    std::shared_ptr<DisplayObject> _view;
    std::shared_ptr<Armature> _armatureView;
    Point _viewOffset;
    bool _mirrored = false;
};

using GameObjectPtr = std::shared_ptr<GameObject>;

}  // namespace engine
