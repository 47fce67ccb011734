/*
 * Minimal types whose calls do no work of their own: those that take a plain callback run it at
 * once, so the caller's flow goes straight on.
 */
#pragma once

// Stands in for the screens and services that are still being written.

#include <functional>
#include <memory>
#include <string>

#include "engine/runtime/Signal.h"

namespace game {

class MainMenu;

struct ShopMenu {
    // `back` is called untested, so it must hold a function; an empty one throws.
    static void show(const std::function<void()>& back) { back(); }
    static bool canUpdate() { return false; }
};
struct SelectHeroMenu {
    static void show(const std::function<void()>& back) { back(); }
};
struct UnlockLevelMenu {
    static void show(const std::string&) {}
};
struct RegenerationMenu {
    static void show(const std::function<void()>& closed) {
        if (closed)
            closed();
    }
};
using SurpriseBox = RegenerationMenu;
struct DevelopMenu {
    static void show(const std::shared_ptr<MainMenu>&) {}
};
struct AndroidTrinkets {
    static void openRateUs() {}
};
struct Kelvra {
    static Kelvra& getInst() {
        static Kelvra none;
        return none;
    }
    // Answers false at once and emits nothing on `adsClosed`.
    bool show(bool) { return false; }
    engine::Signal<> adsClosed;
};

}  // namespace game
