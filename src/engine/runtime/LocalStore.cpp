#include "engine/runtime/LocalStore.h"

#include "engine/runtime/Logger.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace engine {

namespace {

constexpr Logger logger{"LocalStore"};

void throwOn(const std::error_code& error, const fs::path& path) {
    if (error)
        throw FileError(path.string() + ": " + error.message());
}

}  // namespace

LocalStore::LocalStore(fs::path file, std::uintmax_t maxBytes)
    : _file(std::move(file)), _maxBytes(maxBytes), _values(std::make_unique<Json>(Json::object())) {
    std::error_code error;
    fs::create_directories(_file.parent_path(), error);
    throwOn(error, _file);
    const bool exists = fs::exists(_file, error);
    throwOn(error, _file);
    if (!exists)
        return;

    const Bytes bytes = readFile(_file, _maxBytes);
    try {
        Json stored = parseJson(asText(bytes));
        if (!stored.is_object())
            throw DataError("it is not a JSON object");
        *_values = std::move(stored);
    } catch (const DataError& damage) {
        keepAside(damage.what());
    }
}

LocalStore::~LocalStore() = default;

Record LocalStore::get(std::string_view key) const {
    return Record(*_values)[key];
}

void LocalStore::set(const std::string& key, const Json& value) {
    Json copy = value;  // `value` may lie within the store
    (*_values)[key] = std::move(copy);
}

void LocalStore::flush() {
    // Without indents, which make a store of many small values two or three times as large.
    const std::string text = _values->dump(-1, ' ', false, Json::error_handler_t::replace);
    if (text.size() > _maxBytes)
        throw FileError(fmt::format("{0}: {1} bytes would be too large to open again; the most is {2}",
                                    _file.string(), text.size(), _maxBytes));
    replaceFile(_file, text);
}

void LocalStore::keepAside(const std::string& cause) const {
    std::error_code error;
    fs::path aside = _file.string() + ".damaged";
    for (int number = 2; fs::exists(aside, error); ++number)
        aside = _file.string() + ".damaged" + std::to_string(number);
    fs::rename(_file, aside, error);
    throwOn(error, _file);
    logger.warn("{0} does not decode ({1}); it is kept as {2} and an empty store takes its place",
                _file.string(), cause, aside.string());
}

}  // namespace engine
