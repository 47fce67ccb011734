/*
 * Reads the tuning file once into a singleton and hands out records that point into it. `init`
 * creates the instance and starts the load; its callback stores either `_data` or `_failure` and
 * then emits `_loaded`. Before `init`, each accessor asserts.
 */
#include "game/shared/Params.h"

#include "engine/runtime/Logger.h"
#include "engine/runtime/Singletons.h"
#include "game/shared/Assert.h"
#include "game/shared/JsonFile.h"

namespace game {

using namespace engine;

namespace {
constexpr Logger logger{"Params"};
}

void Params::init(bool oneFile) {
    assertThat(!Singletons::find<Params>(), "Trying to initialize Params second time");
    Params& params = Singletons::create<Params>();
    params._oneFile = oneFile;
    params.load();
}

Subscription Params::init(std::function<void()> done, bool oneFile) {
    init(oneFile);
    // The load has already been started, so this relies on its callback coming after this call; an
    // earlier `_loaded` would be missed.
    return instance()._loaded.connect(std::move(done));
}

Record Params::get() {
    const Params& params = instance();
    if (!params._data)
        throw DataError("no parameters have been read");
    const Record file = *params._data;
    // The same record in both modes: one-file mode keeps it under "params" and "common", folder
    // mode has it as the whole file.
    return params._oneFile ? file["params"]["common"] : file;
}

std::optional<std::string> Params::describe(const DataError& error) {
    const Params& params = instance();
    // Searches this document for the value that the error refers to. No path means that it is not
    // from here; an empty path means the root itself, so no key is printed.
    const std::optional<std::string> path =
        params._data ? keyPath(*params._data, error.place()) : std::nullopt;
    if (!path)
        return std::nullopt;
    // In folder mode the common record is the whole of its file.
    const std::string file = params._oneFile ? ALL_PARAMS_FILE : "params/common.json";
    return file + ": " + (path->empty() ? "" : *path + ": ") + error.what();
}

Record Params::getRootParams() {
    const Params& params = instance();
    assertThat(params._oneFile, "one file not inited");
    // Unlike `get`, this answers with an empty record when nothing has been read.
    return params._data ? Record(*params._data) : Record();
}

bool Params::isOneFile() {
    return instance()._oneFile;
}

const std::string& Params::failure() {
    return instance()._failure;
}

bool Params::blinkGarage() {
    return instance()._blinkGarage;
}

void Params::setBlinkGarage(bool blink) {
    instance()._blinkGarage = blink;
}

Params& Params::instance() {
    Params* params = Singletons::find<Params>();
    assertThat(params, "Params not initialize yet");
    return *params;
}

void Params::load() {
    _loader =
        loadJsonFile(_oneFile ? ALL_PARAMS_FILE : "params/common.json", [this](Loaded<JsonDocument> file) {
            if (file) {
                logger.info("params are loaded");
                _data = *file;
            } else {
                logger.info("Failed to load params: {0}", file.error);
                _failure = file.error;
            }
            // Emitted after a failure too, so that those who wait can go on and look at `failure`.
            // The data is stored before, so they can call `get` at once.
            _loaded.emit();
        });
}

}  // namespace game
