/*
 * Fills the singleton's record of macros, either at once from the root parameters or, in folder
 * mode, from files whose reading ends in a signal.
 */
#include "game/core/Macro.h"

#include "engine/runtime/Singletons.h"
#include "game/shared/Params.h"

namespace game {

using namespace engine;

namespace {
constexpr Logger logger{"Macro"};
}

void Macro::init() {
    Singletons::create<Macro>().read();
}

Subscription Macro::init(std::function<void()> done) {
    Macro& macro = Singletons::create<Macro>();
    // Connected first, since an empty folder is read at once.
    Subscription waiting = macro._loaded.connect(std::move(done));
    macro.read();
    return waiting;
}

void Macro::read() {
    if (Params::isOneFile()) {
        _macroObjects = Params::getRootParams()["macro"];
        return;
    }
    auto onRead = [this](const JsonDocument& macros) {
        // Assigned before the signal, so that a listener looking up a macro already finds it.
        _macroObjects = *macros;
        _loaded.emit();
    };
    _folder.load(std::move(onRead), {}, logger, {.dir = "macro"});
}

Macro& Macro::get() {
    return Singletons::require<Macro>();
}

}  // namespace game
