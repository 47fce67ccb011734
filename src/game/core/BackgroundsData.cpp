/*
 * Keeps the background descriptors and draws a random name from them. They come at once from the
 * root parameters or later from a file of their own, and both ways end in setData. In folder mode
 * the data is empty until the file has been read.
 */
#include "game/core/BackgroundsData.h"

#include "engine/runtime/Logger.h"
#include "engine/runtime/Runtime.h"
#include "game/shared/Assert.h"
#include "game/shared/JsonFile.h"
#include "game/shared/Params.h"

namespace game {

using namespace engine;

namespace {
constexpr Logger logger{"BackgroundsData"};
}

void BackgroundsData::init() {
    assertThat(!Singletons::find<BackgroundsData>(), "Trying to initialize Params second time");
    auto& backgrounds = Singletons::create<BackgroundsData>();
    if (Params::isOneFile())
        backgrounds.setData(Params::getRootParams()["params"]["backgrounds"]);
    else
        backgrounds.loadFile();
}

Subscription BackgroundsData::init(std::function<void()> done) {
    // The load starts before `done` is connected, so this relies on the file's callback coming
    // after loadFile has returned.
    init();
    return instance()._loaded.connect(std::move(done));
}

Record BackgroundsData::get() {
    return instance()._data;
}

std::string BackgroundsData::randomBackground(std::string_view previous) {
    const std::vector<std::string>& names = instance()._bkgList;
    if (names.empty())
        throw DataError("the parameters name no backgrounds");
    const std::size_t index = Runtime::get().random().index(names.size());
    // A draw that hits `previous` moves on to the next name, with wrapping: of 3 names, a repeated
    // index 2 gives (2 + 1) % 3 = 0. A single name comes back to itself.
    return names[names[index] == previous ? (index + 1) % names.size() : index];
}

BackgroundsData& BackgroundsData::instance() {
    auto* backgrounds = Singletons::find<BackgroundsData>();
    assertThat(backgrounds, "Background not initialize yet");
    return *backgrounds;
}

void BackgroundsData::loadFile() {
    _loader = loadJsonFile("params/backgrounds.json", [this](Loaded<JsonDocument> file) {
        if (file) {
            logger.info("params are loaded");
            _file = *file;
            setData(*_file);
        } else {
            logger.info("Failed to load params: {0}", file.error);
        }
        // Sent after a failure too, so that whoever waits can go on.
        _loaded.emit();
    });
}

// Names are appended, not replaced, so a second call would list them twice.
void BackgroundsData::setData(Record data) {
    _data = data;
    for (const auto& [name, descriptor] : data.members())
        _bkgList.push_back(name);
}

}  // namespace game
