#pragma once

#include "engine/runtime/Signal.h"
#include "engine/runtime/Singletons.h"

#include <functional>
#include <map>
#include <string>

namespace engine {
struct ParticleConfig;
}

namespace game {

/// The emitter descriptions of the folder "particle", read once in the background.
class ParticleLoader {
public:
    using ConfigPtr = std::shared_ptr<const engine::ParticleConfig>;

    /// An effect's key, or a picture's name in the atlas: the file name up to its last dot.
    static std::string_view keyOf(std::string_view fileName) {
        return fileName.substr(0, fileName.rfind('.'));
    }

    /// One file that fails is logged and skipped.
    static void init();
    /// The same, and `done` runs after the last file, unless the subscription has ended by then.
    static engine::Subscription init(std::function<void()> done);
    /// Null before `init`.
    static ParticleLoader* getInst() { return engine::Singletons::find<ParticleLoader>(); }

    /// Null when there is none, or none yet.
    ConfigPtr getConfig(std::string_view name) const;

private:
    friend class engine::Singletons;
    ParticleLoader() = default;

    void start();
    void request(const std::string& fileName);
    void finishWhenEmpty();

    engine::Subscriptions _loadList;
    int _filesLeft = 0;
    engine::Signal<> _loaded;
    std::map<std::string, ConfigPtr, std::less<>> _configs;
};

}  // namespace game
