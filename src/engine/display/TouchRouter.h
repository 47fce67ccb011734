#pragma once

#include "engine/display/DisplayObject.h"

#include <map>

namespace engine {

class Stage;

/// Carries the runtime's touches and wheel turns to the objects of the stage. A touch keeps the path that it
/// came down on, so that when its target goes, what lay around that still sees it end. One that came down in
/// a bar beside, above or below the stage stays there: it goes to `Stage::barTouched` alone.
class TouchRouter {
public:
    explicit TouchRouter(Stage& stage);

    void claim(int id);
    /// Every touch that is down, but those on the system layer.
    void claimAll();
    DisplayObject* targetAt(Point position) const;

private:
    /// From the object that was hit upward, without the stage.
    using Path = std::vector<DisplayObjectPtr>;

    /// Where a finger came down.
    enum class Place {
        Stage,
        MovieLayer,
        SystemLayer,  ///< above everything, so nothing that opens later covers it
        Bar,
    };

    struct Finger {
        std::vector<std::weak_ptr<DisplayObject>> path;
        Place place = Place::Stage;
        bool claimed = false;
    };

    static DisplayObject* hitListener(DisplayObject& object, Point local);

    void onTouch(const ScreenTouch& touch);
    void onWheel(const ScreenWheel& wheel);
    void deliver(const Finger& finger, Touch touch);
    void click(const Finger& finger, Point position);
    Point toStage(Point screen) const;
    Place placeOf(Point position, const Path& path) const;
    Path pathAt(Point position) const;

    Stage& _stage;
    std::map<int, Finger> _fingers;
    Subscriptions _subscriptions;
};

}  // namespace engine
