#pragma once

#include "engine/ui/Control.h"

#include <cstdint>
#include <map>

namespace engine::ui {

/// Shows one screen at a time, built anew for each showing and stretched to the navigator's size, if it has
/// one. A screen that is replaced leaves the stage at once and lives until the next flush.
class ScreenNavigator : public Control {
public:
    using Factory = std::function<ControlPtr()>;

    /// In place of what the id stood for before.
    void addScreen(const std::string& id, Factory factory);
    template <class Screen>
    void addScreen(const std::string& id) {
        addScreen(id, [] { return std::make_shared<Screen>(); });
    }
    /// These two also clear a screen that is shown under a removed id.
    void removeScreen(const std::string& id);
    void removeAllScreens();

    /// Asking for the active screen changes nothing. Throws `std::invalid_argument` for an unknown id. A
    /// screen whose initialisation throws is reported and dropped, and the old one stays. A screen that asks
    /// for another, or for none, as it is built is dropped in favour of that later request.
    void showScreen(const std::string& id);
    void clearScreen();
    /// Null and "" when none is shown.
    const ControlPtr& activeScreen() const { return _activeScreen; }
    const std::string& activeScreenId() const { return _activeScreenId; }

    /// At the flush after a screen was shown, once for all showings since the last.
    Signal<> transitionCompleted;

private:
    void disposeActive();
    void completeLater();

    std::map<std::string, Factory> _factories;
    ControlPtr _activeScreen;
    std::string _activeScreenId;
    bool _completionPending = false;
    /// Counts the requests, so that a screen being built can tell that a later one was made meanwhile.
    std::uint64_t _requests = 0;
};

}  // namespace engine::ui
