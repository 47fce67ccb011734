/*
 * Walks the display tree for texts that show on the stage, and finds the point at which a button
 * with a given label can be tapped. `readStage` gathers the texts through `collect`;
 * `visibleTexts` hands on their strings, while `findButton` keeps those equal to the label and
 * lets `labelsButton` hit-test them. The gathered entries hold raw pointers into the tree, so they
 * must be used before the game goes on.
 */
#include "playtest/ScreenReader.h"

#include "engine/display/Stage.h"
#include "engine/ui/Button.h"
#include "game/core/LoadingMovie.h"
#include "game/core/Main.h"
#include "playtest/PlaytestError.h"

#include <algorithm>

namespace playtest {

using namespace engine;

namespace {

struct VisibleText {
    std::string text;
    const DisplayObject* object;
    Rect area;  ///< what shows of it, on the stage
};

void collect(const DisplayObject& object, Rect window, std::vector<VisibleText>& texts) {
    if (!object.visible || object.alpha <= 0)
        return;
    // A text counts as soon as part of its box is left in the window: a box from x 90 to 150 in a
    // window that ends at 100 keeps 90 to 100, and a tap on its centre goes to 95.
    if (std::string text = object.visibleText(); !text.empty())
        if (const Rect area = object.getBounds(nullptr).intersected(window); !area.empty())
            texts.push_back({std::move(text), &object, area});
    const auto* container = dynamic_cast<const DisplayObjectContainer*>(&object);
    if (!container)
        return;
    // `window` is passed by value, so a clip narrows it for this container's descendants but not
    // for its siblings.
    if (container->clipRect)
        window = window.intersected(container->matrixTo(nullptr).apply(*container->clipRect));
    for (const DisplayObjectPtr& child : container->children())
        collect(*child, window, texts);
}

std::vector<VisibleText> readStage() {
    Stage& stage = Stage::get();
    const Rect window{0, 0, stage.stageWidth(), stage.stageHeight()};
    std::vector<VisibleText> texts;
    collect(stage, window, texts);
    for (const DisplayObjectPtr& movie : stage.movieLayer().children()) {
        if (movie.get() == &game::Main::getInst().loadingMovie().view())
            texts.clear();
        collect(*movie, window, texts);
    }
    collect(stage.systemLayer(), window, texts);
    return texts;
}

/// Whether a tap on the text would reach a button that bears it, or a movie's tap zone that lies over it.
bool labelsButton(const VisibleText& label) {
    const Stage& stage = Stage::get();
    // Climbs from the object that a touch at the label's centre hits; the first button or tap
    // listener on the way up decides.
    for (const DisplayObject* hit = stage.touchTarget(label.area.centre()); hit; hit = hit->parent()) {
        if (const auto* button = dynamic_cast<const ui::Button*>(hit))
            return button->contains(*label.object);
        if (hit->clicked.hasListeners())
            return hit->parent() && hit->parent() != &stage && hit->parent()->contains(*label.object);
    }
    return false;
}

}  // namespace

std::vector<std::string> visibleTexts() {
    std::vector<std::string> texts;
    for (VisibleText& visible : readStage())
        texts.push_back(std::move(visible.text));
    return texts;
}

Point findButton(std::string_view label) {
    std::vector<VisibleText> texts = readStage();
    std::erase_if(texts, [&](const VisibleText& visible) { return visible.text != label; });
    if (texts.empty())
        throw PlaytestError("no such text is visible");
    // Searched from the end, so the frontmost match wins when the label occurs twice.
    const auto button = std::find_if(texts.rbegin(), texts.rend(), labelsButton);
    if (button == texts.rend())
        throw PlaytestError("that text is on no button, or its button is covered");
    return button->area.centre();
}

}  // namespace playtest
