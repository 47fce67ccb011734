#pragma once

#include "engine/runtime/Subscription.h"
#include "engine/skeleton/Armature.h"

#include <functional>

namespace engine {
template <class T>
struct Loaded;
}

namespace game {

class BatchFactory;
class BatchSheetAnim;

/// Loads animation files, baked containers and skeletal packages alike, into a factory. Workers read and
/// decode ahead; the files arrive in the factory one after another, in the order given.
class AnimLoader {
public:
    /// "swf/optimized/nut.swf" gives "nut"; a text without ".swf" is its own base name. A view into the
    /// argument.
    static std::string_view getArmatureName(std::string_view pathOrName);
    /// A player on a sheet of its own, read anew from the factory's stream. Throws `DecodeError`.
    static std::shared_ptr<BatchSheetAnim> getBatchAnimbyFactory(const BatchFactory& factory,
                                                                 std::string_view pathOrName);

    explicit AnimLoader(std::shared_ptr<BatchFactory> factory);
    virtual ~AnimLoader();

    /// A file that fails is logged and skipped. `done` runs after the last (for none, at once) and may
    /// destroy the loader, but not load again. Destroying the loader abandons the load.
    void load(const std::vector<std::string>& paths, std::function<void()> done);

    /// An armature of that file or base name; null when there is none.
    engine::ArmaturePtr getAsset(std::string_view pathOrName);
    bool isBatch(std::string_view pathOrName) const;
    std::shared_ptr<BatchSheetAnim> getBatchAnim(std::string_view pathOrName) const;
    BatchFactory& getFactory() const { return *_factory; }

    /// Releases all that was loaded, and abandons what is still loading.
    void remove();

private:
    struct File;
    struct Queue;

    void onLoaded(const std::string& path, engine::Loaded<File> file);
    void parse(const std::string& path, File file);
    void finishWhenEmpty();

    std::shared_ptr<BatchFactory> _factory;
    std::shared_ptr<Queue> _loadQueue;
};

}  // namespace game
