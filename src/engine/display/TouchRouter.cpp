#include "engine/display/TouchRouter.h"

#include "engine/display/Stage.h"
#include "engine/runtime/Runtime.h"

namespace engine {

TouchRouter::TouchRouter(Stage& stage) : _stage(stage) {
    _subscriptions += Runtime::get().touched.connect([this](const ScreenTouch& touch) { onTouch(touch); });
    _subscriptions += Runtime::get().wheeled.connect([this](const ScreenWheel& wheel) { onWheel(wheel); });
}

void TouchRouter::claim(int id) {
    if (const auto finger = _fingers.find(id); finger != _fingers.end())
        finger->second.claimed = true;
}

void TouchRouter::claimAll() {
    for (auto& [id, finger] : _fingers)
        finger.claimed = finger.claimed || finger.place != Place::SystemLayer;
}

void TouchRouter::onTouch(const ScreenTouch& touch) {
    const Point position = toStage(touch.position);
    if (touch.phase == TouchPhase::Began) {
        // A finger that comes down twice has lost its end on the way.
        claim(touch.id);
        onTouch({touch.id, TouchPhase::Ended, touch.position});

        const Path path = pathAt(position);
        _fingers[touch.id] = {{path.begin(), path.end()}, placeOf(position, path)};
    }

    const auto found = _fingers.find(touch.id);
    if (found == _fingers.end())
        return;
    const Finger finger = found->second;
    if (touch.phase == TouchPhase::Ended)
        _fingers.erase(found);
    deliver(finger, {touch.id, touch.phase, position, nullptr, finger.claimed});
    if (touch.phase == TouchPhase::Ended && !finger.claimed)
        click(finger, position);
}

void TouchRouter::deliver(const Finger& finger, Touch touch) {
    Path path;
    for (const auto& link : finger.path)
        if (DisplayObjectPtr object = link.lock(); object && object->onStage())
            path.push_back(std::move(object));

    touch.target = path.empty() ? &_stage : path.front().get();
    for (const DisplayObjectPtr& object : path)
        object->touched.emit(touch);
    if (finger.place == Place::Stage)
        _stage.touched.emit(touch);
    else if (finger.place == Place::Bar)
        _stage.barTouched.emit(touch);
}

void TouchRouter::click(const Finger& finger, Point position) {
    const Path released = pathAt(position);
    for (const auto& link : finger.path) {
        const DisplayObjectPtr object = link.lock();
        if (std::find(released.begin(), released.end(), object) != released.end() && object->onStage())
            object->clicked.emit();
    }
    if (finger.place == Place::Stage)
        _stage.clicked.emit();
}

void TouchRouter::onWheel(const ScreenWheel& wheel) {
    for (const DisplayObjectPtr& object : pathAt(toStage(wheel.position)))
        if (object->onWheel(wheel.notches))
            return;
}

Point TouchRouter::toStage(Point screen) const {
    const Rect viewport = _stage.viewport();
    return {(screen.x - viewport.x) * _stage.stageWidth() / viewport.width,
            (screen.y - viewport.y) * _stage.stageHeight() / viewport.height};
}

TouchRouter::Place TouchRouter::placeOf(Point position, const Path& path) const {
    if (path.empty())
        return _stage.area().contains(position) ? Place::Stage : Place::Bar;
    if (_stage.getChildIndex(*path.back()) >= 0)
        return Place::Stage;
    return path.back().get() == &_stage.systemLayer() ? Place::SystemLayer : Place::MovieLayer;
}

DisplayObject* TouchRouter::targetAt(Point position) const {
    if (!_stage.area().contains(position))
        return nullptr;
    DisplayObject* hit = hitListener(_stage.systemLayer(), position);
    if (!hit)
        hit = hitListener(_stage.movieLayer(), position);
    return hit ? hit : _stage.hitTest(position);
}

TouchRouter::Path TouchRouter::pathAt(Point position) const {
    Path path;
    for (DisplayObject* hit = targetAt(position); hit && hit != &_stage; hit = hit->parent())
        path.push_back(hit->shared_from_this());
    return path;
}

DisplayObject* TouchRouter::hitListener(DisplayObject& object, Point local) {
    if (object.touched.hasListeners() || object.clicked.hasListeners())
        return object.hitTest(local);
    auto* container = dynamic_cast<DisplayObjectContainer*>(&object);
    return container ? container->hitTestChildren(local, hitListener) : nullptr;
}

}  // namespace engine
