/*
 * Loads one table of texts and answers lookups from it. `init` picks a language from the device
 * and starts reading its file; if that fails, the default language is tried. The signal fires when
 * a table has arrived or the default has failed too. Lookups need `init` to have run, but not the
 * load to have ended.
 */
#include "game/core/localization/Local.h"

#include "engine/runtime/Logger.h"
#include "engine/runtime/Runtime.h"
#include "game/shared/Assert.h"
#include "game/shared/JsonFile.h"

#include <algorithm>

namespace game {

using namespace engine;

namespace {

constexpr Logger logger{"Local"};
constexpr const char* DEFAULT_LANGUAGE = "en";

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

/// The code comes from outside and becomes part of a path, so only plain letters pass.
std::string deviceLanguage() {
    const std::vector<std::string> preferred = Runtime::get().preferredLanguages();
    if (preferred.empty())
        return DEFAULT_LANGUAGE;
    // Keeps the part before the first hyphen, so "en-US" gives "en"; without a hyphen `find`
    // returns `npos` and the whole code stays. "pt_BR" holds an underscore and falls back to the
    // default.
    const std::string code = preferred.front().substr(0, preferred.front().find('-'));
    return !code.empty() && std::all_of(code.begin(), code.end(), isLetter) ? code : DEFAULT_LANGUAGE;
}

}  // namespace

void Local::init() {
    assertThat(!Singletons::find<Local>(), "Trying to initialize Localization second time");
    Singletons::create<Local>().load(deviceLanguage());
}

Subscription Local::init(std::function<void()> done) {
    init();
    return Singletons::require<Local>()._loaded.connect(std::move(done));
}

std::string Local::get(std::optional<std::string_view> key) {
    if (!key)
        return {};
    const Record table = Singletons::require<Local>()._data;
    return table.has(*key) ? table[*key].toText() : "[" + std::string(*key) + "]";
}

void Local::load(const std::string& language) {
    auto onRead = [this, language](Loaded<JsonDocument> file) {
        if (file) {
            logger.info("Localization are loaded");
            _file = *file;
            _data = *_file;
        } else {
            logger.info("Failed to load localization: {0}", file.error);
            // Returns without a signal, as the second load will give it. The test also ends the
            // chain: a failure of the default itself goes on to the signal.
            if (language != DEFAULT_LANGUAGE)
                return load(DEFAULT_LANGUAGE);
        }
        _loaded.emit();
    };
    _loader = loadJsonFile("localization/local_" + language + ".json", std::move(onRead));
}

}  // namespace game
