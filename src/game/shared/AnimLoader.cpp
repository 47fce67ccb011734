/*
 * Turns a list of animation files into entries of a shared factory. For each path a worker runs
 * `File::decode`, and `onLoaded` passes the result to `parse`, which alone adds to the factory.
 * The `Queue` holds the subscriptions, the count of open files and the callback, and its presence
 * marks a load in progress. Once the count is zero, `finishWhenEmpty` calls back and drops the
 * queue. The getters then look things up by base name, so a full path and a bare name find the
 * same entry.
 */
#include "game/shared/AnimLoader.h"

#include "engine/runtime/Logger.h"
#include "engine/runtime/Runtime.h"
#include "game/shared/Assert.h"
#include "game/shared/Params.h"
#include "game/shared/anim/BatchContainer.h"
#include "game/shared/anim/BatchFactory.h"
#include "game/shared/anim/BatchSheet.h"
#include "game/shared/anim/BatchSheetAnim.h"

#include <variant>

using namespace engine;

namespace game {
namespace {

constexpr Logger logger{"AnimLoader"};

constexpr std::string_view EXTENSION = ".swf";
constexpr std::string_view OPTIMIZED_FOLDER = "swf/optimized/";

// Finds the extension anywhere in the text, not just at its end.
bool hasExtension(std::string_view path) {
    return path.find(EXTENSION) != std::string_view::npos;
}

bool isOptimized(std::string_view path) {
    return hasExtension(path) && path.starts_with(OPTIMIZED_FOLDER);
}

// A file without an entry of its own in the parameters gets scale 1.
double textureScaleOf(std::string_view baseName) {
    return Params::get()["texture_scales"].number(baseName, 1);
}

void logFailure(const std::string& path, std::string_view cause) {
    logger.error("Failed to load file {0} cause {1}", path, cause);
}

}  // namespace

/// What a worker makes of a file that it could read.
struct AnimLoader::File {
    struct Skeletal {
        RigPackage package;
        Bitmap picture;
    };
    struct MisplacedContainer {};

    // Runs on a worker, so it uses its arguments alone and no state of the loader. A decoding
    // failure is returned as content and logged by `parse`. A failed read throws before this
    // function is entered, and so reaches `onLoaded` as the error of `Loaded`.
    static File decode(const std::string& path, ByteView bytes) {
        try {
            // The bytes decide the kind, the path only whether it is accepted: a baked container
            // at "swf/nut.swf" is not unpacked, while a skeletal package may lie in any folder.
            if (BatchFactory::isButchData(bytes))
                return isOptimized(path) ? File{BatchContainer::unpack(bytes)} : File{MisplacedContainer{}};
            RigPackage package = RigPackage::unpack(bytes);
            // Has to come before the package is moved from, since it reads the picture bytes
            // inside it.
            Bitmap picture = decodePicture(package.picture);
            return {Skeletal{std::move(package), std::move(picture)}};
        } catch (const std::runtime_error& failure) {
            return {failure};
        }
    }

    std::variant<MisplacedContainer, BatchContainer, Skeletal, std::runtime_error> content;
};

/// One call of `load`. It exists until `done` has returned.
struct AnimLoader::Queue {
    Subscriptions pending;
    std::size_t filesLeft = 0;
    std::function<void()> doneCB;
};

std::string_view AnimLoader::getArmatureName(std::string_view pathOrName) {
    if (!hasExtension(pathOrName))
        return pathOrName;
    const std::string_view fileName = pathOrName.substr(pathOrName.rfind('/') + 1);  // npos + 1 is 0
    return fileName.substr(0, fileName.rfind('.'));
}

std::shared_ptr<BatchSheetAnim> AnimLoader::getBatchAnimbyFactory(const BatchFactory& factory,
                                                                  std::string_view pathOrName) {
    const Bytes* stream = factory.getButch(getArmatureName(pathOrName));
    // A name that the factory has no stream for fails here, so callers that are unsure ask
    // `isBatch` first.
    assertThat(stream != nullptr);
    return std::make_shared<BatchSheetAnim>(BatchSheet::loadBatchSheet(*stream, factory));
}

AnimLoader::AnimLoader(std::shared_ptr<BatchFactory> factory) : _factory(std::move(factory)) {}

AnimLoader::~AnimLoader() = default;

void AnimLoader::load(const std::vector<std::string>& paths, std::function<void()> done) {
    assertThat(!_loadQueue, "Function load is called while loading is in process");
    // The count covers all paths before the first one is queued, so it cannot reach zero while
    // some are still to be added.
    _loadQueue = std::make_shared<Queue>(Queue{{}, paths.size(), std::move(done)});
    Runtime& runtime = Runtime::get();
    for (const std::string& path : paths) {
        _loadQueue->pending += runtime.loader().run<File>(
            [&package = runtime.package(), path] { return File::decode(path, package.read(path)); },
            [this, path](Loaded<File> file) { onLoaded(path, std::move(file)); });
    }
    // With an empty list no file will ever report back, so this call is the one that runs `done`.
    finishWhenEmpty();
}

void AnimLoader::onLoaded(const std::string& path, Loaded<File> file) {
    if (file) {
        logger.info("File loaded {0}", path);
        // Whatever `parse` throws, failed assertions included, must stop here. Otherwise the count
        // below would not go down and `done` would never run.
        try {
            parse(path, std::move(*file));
        } catch (const std::exception& failure) {
            logFailure(path, failure.what());
        }
    } else {
        logFailure(path, file.error);
    }
    --_loadQueue->filesLeft;
    finishWhenEmpty();
}

void AnimLoader::parse(const std::string& path, File file) {
    const std::string baseName(getArmatureName(path));
    // The scale is one field of the factory, shared by all files, so it is set anew for each file
    // before that file is added.
    _factory->textureScale = textureScaleOf(baseName);
    if (const auto* failure = std::get_if<std::runtime_error>(&file.content))
        return logFailure(path, failure->what());
    if (auto* container = std::get_if<BatchContainer>(&file.content))
        _factory->addContainer(baseName, std::move(*container));
    else if (const auto* skeletal = std::get_if<File::Skeletal>(&file.content))
        _factory->addPackage(skeletal->package.name, skeletal->package, skeletal->picture);
    else
        return logger.error("not optimized swf format {0}", path);
    logger.info("File parsed {0}", path);
}

void AnimLoader::finishWhenEmpty() {
    if (_loadQueue->filesLeft > 0)
        return;
    // `done` may destroy this loader, after which no member may be touched. So the callback is
    // moved into a local that outlives the queue, and a weak pointer, also local, tells whether
    // the queue is still there. The queue stays in place during the call, which is why `load`
    // asserts when called from `done`.
    const std::weak_ptr<Queue> queue = _loadQueue;
    if (const auto done = std::move(_loadQueue->doneCB))
        guarded(done);
    if (!queue.expired())  // else `done` has removed or destroyed the loader
        _loadQueue.reset();
}

ArmaturePtr AnimLoader::getAsset(std::string_view pathOrName) {
    return _factory->getArmature(getArmatureName(pathOrName));
}

bool AnimLoader::isBatch(std::string_view pathOrName) const {
    assertThat(!pathOrName.empty());
    return _factory->getButch(getArmatureName(pathOrName)) != nullptr;
}

std::shared_ptr<BatchSheetAnim> AnimLoader::getBatchAnim(std::string_view pathOrName) const {
    return getBatchAnimbyFactory(*_factory, pathOrName);
}

void AnimLoader::remove() {
    // The queue goes first, so that no pending file can arrive in a factory that has just been
    // emptied.
    _loadQueue.reset();
    _factory->dispose();
}

}  // namespace game
