#pragma once

#include "engine/display/Sprite.h"
#include "engine/framework/Camera.h"
#include "engine/framework/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

#include <string_view>

namespace engine {

class WorldView;

/// One mode of the game: the stage's lowest child, and the owner of a world of game objects. The world's view
/// is its first child. It takes every touch that none of its children does.
class State : public Sprite {
public:
    State();
    ~State() override;

    /// When it has become the current state and lies on the stage.
    virtual void initialize() {}
    /// The physics, every object's update, the armature views, the camera. Killed objects go before and
    /// after.
    virtual void update(double seconds);
    /// When it has left the stage and is still the current state. Destroys all objects.
    virtual void destroy();

    /// Initialises the object at once; its first update comes with the next round of updates.
    virtual void add(GameObjectPtr object);
    /// Kills the object. One that has already left is no harm.
    virtual void remove(GameObject& object) { object.kill(); }
    void killAllObjects();

    /// The first living object of that name, or null.
    GameObjectPtr getObjectByName(std::string_view objectName) const;

    /// Visits the living objects of a class. The visitor may add and kill objects.
    template <class T, class Visitor>
    void forEachObject(Visitor visit) const {
        for (std::size_t i = 0, count = _objects.size(); i < count; ++i)
            if (auto* object = dynamic_cast<T*>(_objects[i].get()); object && !_objects[i]->isKilled())
                visit(*object);
    }

    Camera& camera() { return _camera; }
    const Camera& camera() const { return _camera; }

    /// Once, before the first physics object is added.
    void createPhysics(const PhysicsWorld::Settings& settings);
    PhysicsWorld& physics() const;

    void render(Batcher& batcher, const DrawState& drawState) override;
    DisplayObject* hitTest(Point local) override;

private:
    template <class Step>
    void stepObjects(Step step);
    void destroyKilled();

    std::unique_ptr<PhysicsWorld> _physics;
    std::shared_ptr<WorldView> _worldView;
    std::vector<GameObjectPtr> _objects;
    Camera _camera;
};

}  // namespace engine
