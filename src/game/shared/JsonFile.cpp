/*
 * Reads, parses and checks a JSON file on a worker and hands the caller a shared, read-only
 * document.
 */
#include "game/shared/JsonFile.h"

#include "engine/runtime/Runtime.h"

#include <nlohmann/json.hpp>

namespace game {

using namespace engine;

Subscription loadJsonFile(std::string path, std::function<void(Loaded<JsonDocument>)> done) {
    Runtime& runtime = Runtime::get();
    auto decode = [&package = runtime.package(), path = std::move(path)]() -> JsonDocument {
        // Outside the `try`, so a read error passes on unchanged. Only a failed parse or a top
        // level such as `[1, 2]` gets the path put in front.
        const Bytes text = package.read(path);
        try {
            auto document = std::make_shared<Json>(parseJson(asText(text)));
            if (!document->is_object())
                throw DataError("not a JSON object");
            return document;
        } catch (const DataError& error) {
            throw DataError(path + ": " + error.what());
        }
    };
    return runtime.loader().run<JsonDocument>(std::move(decode), std::move(done));
}

}  // namespace game
