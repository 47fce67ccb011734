#include "game/core/Macro.h"

#include "engine/runtime/Singletons.h"
#include "game/shared/Params.h"

namespace game {

using namespace engine;

namespace {
constexpr Logger logger{"Macro"};
}

void Macro::init(std::function<void()> done) {
    Macro& macro = Singletons::create<Macro>();
    if (Params::isOneFile()) {
        macro._macroObjects = Params::getRootParams()["macro"];
        return;
    }
    auto onRead = [&macro, done = std::move(done)](const JsonDocument& macros) {
        macro._macroObjects = *macros;
        if (done)
            done();
    };
    macro._folder.load(std::move(onRead), {}, logger, {.dir = "macro"});
}

Macro& Macro::get() {
    return Singletons::require<Macro>();
}

}  // namespace game
