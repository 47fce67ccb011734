#pragma once

#include <functional>
#include <string>

#include "engine/framework/State.h"
#include "engine/runtime/Signal.h"
#include "engine/ui/ScreenNavigator.h"

namespace engine {
struct KeyEvent;
}

namespace game {

/// One stay in the menus: shows one screen at a time, plays the menu music and routes the back key.
class MenuState : public engine::State {
public:
    static constexpr const char* MAIN = "main";
    static constexpr const char* SHOP = "shop_menu";
    static constexpr const char* GARAGE = "hero_menu";
    static constexpr const char* TROPHIES = "trophy_menu";
    static constexpr const char* PRE_LEVEL = "prelevel_menu";
    static constexpr const char* WIN = "win_menu";
    static constexpr const char* LOSS = "loose_menu";
    static constexpr const char* UNLOCK = "unlock";
    static constexpr const char* RUN_RESULT = "run_result";

    using Callback = std::function<void()>;

    /// Asserts, with that message, that the menus are the current state.
    static MenuState& current(std::string_view message = "The menus are not the current state");

    explicit MenuState(std::string startScreenId = MAIN);

    /// Ends the wait of a callback given before.
    void showScreen(const std::string& id);
    /// The same, and `done` runs once at the next completed change of screen, unless the subscription has
    /// ended by then.
    engine::Subscription showScreen(const std::string& id, Callback done);

    template <class Screen>
    void showScreenByClass(const std::string& id) {
        _navigator->addScreen<Screen>(id);
        showScreen(id);
    }
    template <class Screen>
    engine::Subscription showScreenByClass(const std::string& id, Callback done) {
        _navigator->addScreen<Screen>(id);
        return showScreen(id, std::move(done));
    }

    void removeScreen(const std::string& id) { _navigator->removeScreen(id); }
    /// Null before the first screen stands.
    engine::ui::ControlPtr activeScreen() const { return _navigator ? _navigator->activeScreen() : nullptr; }

    /// Leaves the key to the system only on the map, with no pop-up open.
    void onBack(engine::KeyEvent& event);

protected:
    void onAddedToStage() override;
    void onRemovedFromStage() override;

private:
    void addScreens();
    void onScreenChanged();

    std::shared_ptr<engine::ui::ScreenNavigator> _navigator;
    /// Null while no callback waits.
    std::unique_ptr<engine::Signal<>> _completeCallback;
    std::string _startScreenId;
    engine::Subscriptions _subscriptions;
};

}  // namespace game
