/*
 * Requests each file of one package folder from the loader and keeps the parsed configurations by
 * key. `start` counts a file for each request; each callback stores its result or logs the
 * failure, lowers the count and lets `finishWhenEmpty` emit the signal at zero.
 */
#include "game/core/ParticleLoader.h"

#include "engine/particles/ParticleConfig.h"
#include "engine/runtime/Logger.h"
#include "engine/runtime/Runtime.h"
#include "game/shared/Assert.h"

using namespace engine;

namespace game {
namespace {

constexpr Logger logger{"ParticleLoader"};

constexpr const char* FOLDER = "particle";

}  // namespace

void ParticleLoader::init() {
    assertThat(!getInst());
    Singletons::create<ParticleLoader>().start();
}

Subscription ParticleLoader::init(std::function<void()> done) {
    assertThat(!getInst());
    ParticleLoader& loader = Singletons::create<ParticleLoader>();
    // Connected first, since an empty folder is read at once.
    Subscription waiting = loader._loaded.connect(std::move(done));
    loader.start();
    return waiting;
}

ParticleLoader::ConfigPtr ParticleLoader::getConfig(std::string_view name) const {
    const auto found = _configs.find(name);
    return found == _configs.end() ? nullptr : found->second;
}

void ParticleLoader::start() {
    logger.info("Particle loading is started");
    for (const Package::Entry& entry : Runtime::get().package().list(FOLDER)) {
        if (!entry.isFolder)
            request(entry.name);
    }
    // An empty folder has no callback that could finish the loading, so it is finished here; while
    // files are pending the count holds this back.
    finishWhenEmpty();
}

void ParticleLoader::request(const std::string& fileName) {
    const std::filesystem::path file = Runtime::get().package().resolve(FOLDER) / fileName;
    // The job copies the path and touches no member; the map and the count are changed only in the
    // callback.
    const auto read = [file] { return ParticleConfig::parseXml(asText(readFile(file))); };
    ++_filesLeft;
    _loadList +=
        Runtime::get().loader().run<ConfigPtr>(read, [this, file, fileName](Loaded<ConfigPtr> config) {
            if (config) {
                logger.info("File loaded {0}", file.string());
                // "smoke.xml" is stored as "smoke". Of two files with the same key, the one
                // finished last stays.
                _configs[std::string(keyOf(fileName))] = std::move(*config);
            } else {
                logger.error("Failed to load file {0} cause {1}", file.string(), config.error);
            }
            // Failed files are counted off too, or the signal would wait for them for good.
            --_filesLeft;
            finishWhenEmpty();
        });
}

void ParticleLoader::finishWhenEmpty() {
    if (_filesLeft > 0)
        return;
    logger.info("Particles loading is finished");
    _loaded.emit();
}

}  // namespace game
