/*
 * Keeps the open pop-ups in order, each paired with a stage-sized overlay that is added before it.
 * An entry goes when its pop-up leaves the stage by whatever route: the removal signal leads to
 * forget, which also disposes of the overlay. When the stage or a pop-up changes its size, all are
 * arranged again.
 */
#include "engine/ui/PopUpManager.h"

#include "engine/display/Stage.h"
#include "engine/ui/Theme.h"

namespace engine::ui {

PopUpManager& PopUpManager::get() {
    return Singletons::get<PopUpManager>();
}

PopUpManager::PopUpManager() : _stageResized(Stage::get().resized.connect([this] { arrange(); })) {}

bool PopUpManager::addPopUp(const ControlPtr& popUp) {
    // A pop-up that is already open leaves first, so its old entry and overlay go before new ones
    // are made.
    popUp->removeFromParent();
    const auto overlay = Stage::get().add<Control>();
    overlay->setBackground(Theme::get().stock.overlay);
    // Entered before it joins the stage, since that can run its `initialize`, and a pop-up that
    // closes itself there must be found. The handler sits in the pop-up's own signal, so it holds
    // a reference and not an owning pointer.
    _entries.push_back({popUp, overlay,
                        popUp->removedFromStage.connect([this, &closed = *popUp] { forget(closed); }),
                        popUp->resized.connect([this] { arrange(); })});
    Stage::get().addChild(popUp);
    if (popUp->broken()) {
        // Half a pop-up would hide nothing useful and take every touch.
        popUp->dispose();
        return false;
    }
    popUp->validate();
    arrange();
    // A finger that is down already was aimed at what the pop-up now covers: its release presses nothing.
    Stage::get().claimTouches();
    changed.emit();
    return true;
}

void PopUpManager::removePopUp(DisplayObject& popUp) {
    if (isPopUp(popUp))
        popUp.dispose();
}

bool PopUpManager::isPopUp(const DisplayObject& object) const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const Entry& entry) { return entry.popUp.lock().get() == &object; });
}

bool PopUpManager::covers(const DisplayObject& object) const {
    const Stage& stage = Stage::get();
    // Climbs to the child of the stage that holds the object, as the overlays are ordered among
    // those. With a game at 0, an overlay at 1 and its pop-up at 2, the game is covered and the
    // pop-up is not.
    const DisplayObject* below = &object;
    while (below->parent() && below->parent() != &stage)
        below = below->parent();
    if (!below->parent())
        return false;
    const int index = stage.getChildIndex(*below);
    return std::any_of(_entries.begin(), _entries.end(), [&](const Entry& entry) {
        const ControlPtr overlay = entry.overlay.lock();
        return overlay && stage.getChildIndex(*overlay) > index;
    });
}

ControlPtr PopUpManager::topPopUp() const {
    return _entries.empty() ? nullptr : _entries.back().popUp.lock();
}

std::vector<ControlPtr> PopUpManager::popUps() const {
    std::vector<ControlPtr> open;
    for (const Entry& entry : _entries)
        open.push_back(entry.popUp.lock());
    return open;
}

void PopUpManager::forget(const Control& popUp) {
    const auto entry = std::find_if(_entries.begin(), _entries.end(),
                                    [&](const Entry& open) { return open.popUp.lock().get() == &popUp; });
    const ControlPtr overlay = entry->overlay.lock();
    _entries.erase(entry);
    if (overlay)
        overlay->dispose();
    changed.emit();
}

void PopUpManager::arrange() const {
    const Size stage = Stage::get().stageSize();
    for (const Entry& entry : _entries) {
        if (const ControlPtr overlay = entry.overlay.lock())
            overlay->setSize(stage);
        // Rounded to whole pixels: a pop-up 301 wide on a stage of 960 lies at 330, not 329.5.
        if (const ControlPtr popUp = entry.popUp.lock())
            popUp->setPosition({std::round((stage.width - popUp->width()) / 2),
                                std::round((stage.height - popUp->height()) / 2)});
    }
}

}  // namespace engine::ui
