#include "engine/ui/ScreenNavigator.h"

#include "engine/runtime/Runtime.h"

namespace engine::ui {

void ScreenNavigator::addScreen(const std::string& id, Factory factory) {
    _factories[id] = std::move(factory);
}

void ScreenNavigator::removeScreen(const std::string& id) {
    _factories.erase(id);
    if (id == _activeScreenId)
        clearScreen();
}

void ScreenNavigator::removeAllScreens() {
    _factories.clear();
    clearScreen();
}

void ScreenNavigator::showScreen(const std::string& id) {
    if (_activeScreen && id == _activeScreenId) {
        ++_requests;
        return;
    }
    const auto factory = _factories.find(id);
    if (factory == _factories.end())
        throw std::invalid_argument("There is no screen \"" + id + '"');

    // Built and initialised first, so that a screen that cannot be built leaves the old one standing.
    const std::uint64_t request = ++_requests;
    const ControlPtr screen = factory->second();
    screen->setPlacement({.left = 0, .right = 0, .top = 0, .bottom = 0});
    screen->stretch(fixedWidth(), fixedHeight());
    addChild(screen);
    // One that asked for another screen, or for none, as it was built has given way to that request.
    if (screen->broken() || request != _requests)
        return screen->dispose();
    disposeActive();
    _activeScreen = screen;
    _activeScreenId = id;
    completeLater();
}

void ScreenNavigator::clearScreen() {
    ++_requests;
    disposeActive();
}

void ScreenNavigator::disposeActive() {
    _activeScreenId.clear();
    if (const ControlPtr screen = std::exchange(_activeScreen, nullptr))
        screen->dispose();
}

void ScreenNavigator::completeLater() {
    if (std::exchange(_completionPending, true))
        return;
    Runtime::get().defer([link = std::weak_ptr(sharedAs<ScreenNavigator>())] {
        if (const auto navigator = link.lock()) {
            navigator->_completionPending = false;
            navigator->transitionCompleted.emit();
        }
    });
}

}  // namespace engine::ui
