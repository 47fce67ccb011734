#pragma once

#include "engine/ui/Control.h"

namespace engine::ui {

/// Modal pop-ups, centred on the stage above its other children. Each lies on an overlay that dims what is
/// below and takes its touches.
class PopUpManager {
public:
    static PopUpManager& get();

    PopUpManager();

    /// The pop-up is initialised and laid out before this returns. False when its initialisation threw: then
    /// the error has been reported, and the pop-up and its overlay are gone again.
    bool addPopUp(const ControlPtr& popUp);
    /// Makes a pop-up from `args` and adds it. Null when it could not be built.
    template <class T, class... Args>
    std::shared_ptr<T> open(Args&&... args) {
        auto popUp = std::make_shared<T>(std::forward<Args>(args)...);
        return addPopUp(popUp) ? popUp : nullptr;
    }
    /// It leaves at once and lives until the next flush. Does nothing for an object that is not a pop-up.
    void removePopUp(DisplayObject& popUp);

    bool isPopUp(const DisplayObject& object) const;
    /// Whether a pop-up lies above `object`, whose touches its overlay then takes. False off the stage.
    bool covers(const DisplayObject& object) const;
    /// Null when none is open.
    ControlPtr topPopUp() const;
    /// From the bottom up.
    std::vector<ControlPtr> popUps() const;

    /// After a pop-up has opened or gone.
    Signal<> changed;

private:
    /// The stage owns both.
    struct Entry {
        std::weak_ptr<Control> popUp;
        std::weak_ptr<Control> overlay;
        Subscription onRemoved;
        Subscription onResized;
    };

    void forget(const Control& popUp);
    void arrange() const;

    std::vector<Entry> _entries;
    Subscription _stageResized;
};

}  // namespace engine::ui
