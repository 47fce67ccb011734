/*
 * Runs a world of game objects. `add` takes an object in, `update` leads all of them through
 * physics, updates and armatures in separate rounds, and `destroyKilled` lets go of the marked
 * ones between rounds. Since killing only sets a flag, objects may kill each other at any point of
 * a round without disturbing the list.
 */
#include "engine/framework/State.h"

#include "engine/framework/WorldView.h"
#include "engine/runtime/Uncaught.h"
#include "engine/skeleton/Armature.h"

namespace engine {

State::State() : _worldView(std::make_shared<WorldView>()) {
    Sprite::addChild(_worldView);
}

// A body must not outlive the physics, whoever else still holds its object.
State::~State() {
    State::destroy();
}

template <class Step>
void State::stepObjects(Step step) {
    // The count is fixed beforehand, so objects added during a round wait for the next one.
    // Indexes, unlike iterators, survive the growth of the list.
    for (std::size_t i = 0, count = _objects.size(); i < count; ++i)
        if (GameObject& object = *_objects[i]; !object._killed)
            guarded([&] { step(object); });
}

void State::update(double seconds) {
    // Objects killed since the last update must not take part in the physics.
    destroyKilled();
    if (_physics) {
        _physics->advance(seconds);
        stepObjects([](GameObject& object) { object.afterPhysics(); });
    }
    stepObjects([seconds](GameObject& object) {
        if (object.takesUpdates)
            object.update(seconds);
    });
    stepObjects([seconds](GameObject& object) {
        // The copy keeps the armature alive should the object's view be replaced while it
        // advances.
        if (const ArmaturePtr armature = object._armatureView)
            armature->advanceTime(seconds);
    });
    destroyKilled();
    _camera.update();
    _worldView->setPosition(_camera.translation());
}

void State::destroy() {
    // A destroy hook may add objects of its own.
    while (!_objects.empty()) {
        // All are marked first, so a destroy hook that looks for other objects finds none that are
        // about to go.
        killAllObjects();
        destroyKilled();
    }
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): `initialize` may reset the caller's pointer
void State::add(GameObjectPtr object) {
    if (object->_state)
        throw std::logic_error("the object " + object->name() + " is already in a state");
    // State and list entry come before `initialize`, which needs `state()` to create a body.
    object->_state = this;
    _objects.push_back(object);
    try {
        object->initialize();
    } catch (...) {
        // Not simply taken off the end of the list, as `initialize` may have added further objects
        // behind it. Marked as killed, it leaves with the next `destroyKilled`.
        object->kill();
        throw;
    }
    _worldView->addChild(object->_holder);
}

void State::killAllObjects() {
    for (const auto& object : _objects)
        object->kill();
}

GameObjectPtr State::getObjectByName(std::string_view objectName) const {
    // Killed objects are passed over, so a successor may use the same name at once.
    for (const auto& object : _objects)
        if (!object->_killed && object->name() == objectName)
            return object;
    return nullptr;
}

void State::createPhysics(const PhysicsWorld::Settings& settings) {
    if (_physics)
        throw std::logic_error("the state already has its physics");
    _physics = std::make_unique<PhysicsWorld>(settings);
}

PhysicsWorld& State::physics() const {
    if (!_physics)
        throw std::logic_error("the state has no physics");
    return *_physics;
}

void State::render(Batcher& batcher, const DrawState& drawState) {
    // The camera may have been reset since the last update.
    _worldView->setPosition(_camera.translation());
    Sprite::render(batcher, drawState);
}

DisplayObject* State::hitTest(Point local) {
    DisplayObject* child = Sprite::hitTest(local);
    // Answers for any point, even one outside the children, so touches on empty places reach the
    // state.
    return child ? child : this;
}

void State::destroyKilled() {
    for (std::size_t i = 0; i < _objects.size();) {
        if (!_objects[i]->_killed) {
            ++i;
            continue;
        }
        // Holds the object through its hook and release, for the list may have owned it alone.
        const GameObjectPtr object = _objects[i];
        // Erased before the hook runs, since the hook may add to the list. `i` stays: in A, B, C
        // with B killed, C moves to index 1 and is looked at next.
        _objects.erase(_objects.begin() + static_cast<std::ptrdiff_t>(i));
        guarded([&] { object->destroy(); });
        // After the hook, which can therefore still use state, body and view.
        object->release();
    }
}

}  // namespace engine
