/*
 * Keeps a JSON object in memory, filled from its file on construction and written back only by
 * `flush`. Content that does not decode is renamed out of the way, so that a later flush cannot
 * overwrite it. Both ways of keeping old content, `keepAside` and `keepCopy`, get their target
 * from `asideName`.
 */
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

bool holds(const fs::path& file, const Bytes& content) {
    std::error_code error;
    // A different size settles it without reading. On an error `file_size` gives the largest
    // value, and the second test covers even that.
    if (fs::file_size(file, error) != content.size() || error)
        return false;
    try {
        return readFile(file, content.size()) == content;
    } catch (const FileError&) {
        // An unreadable file counts as different, so `asideName` goes on to the next number.
        return false;
    }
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

    // Outside the `try`, so that a file that cannot be read is not taken for a damaged one and
    // renamed.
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

// A new key may move all entries, since `ordered_json` keeps them in a vector; references into the
// store do not survive that.
void LocalStore::set(const std::string& key, const Json& value) {
    Json copy = value;  // `value` may lie within the store
    (*_values)[key] = std::move(copy);
}

// Text that is not valid UTF-8 is written with replacement characters; otherwise `dump` would
// throw and one bad string would block the whole save.
void LocalStore::flush() {
    // Without indents, which make a store of many small values two or three times as large.
    const std::string text = _values->dump(-1, ' ', false, Json::error_handler_t::replace);
    if (text.size() > _maxBytes)
        throw FileError(fmt::format("{0}: {1} bytes would be too large to open again; the most is {2}",
                                    _file.string(), text.size(), _maxBytes));
    replaceFile(_file, text);
}

std::optional<fs::path> LocalStore::keepCopy() const {
    std::error_code error;
    const bool exists = fs::exists(_file, error);
    throwOn(error, _file);
    if (!exists)
        return std::nullopt;
    const Bytes bytes = readFile(_file, _maxBytes);
    const fs::path copy = asideName(".old", &bytes);
    // A name that exists here is one that `asideName` found to hold these very bytes, so nothing
    // needs writing.
    if (!fs::exists(copy, error))
        replaceFile(copy, asText(bytes));
    return copy;
}

void LocalStore::keepAside(const std::string& cause) const {
    const fs::path aside = asideName(".damaged");
    std::error_code error;
    fs::rename(_file, aside, error);
    // A failed rename must not pass silently: the next flush would replace the damaged file still
    // lying there.
    throwOn(error, _file);
    logger.warn("{0} does not decode ({1}); it is kept as {2} and an empty store takes its place",
                _file.string(), cause, aside.string());
}

fs::path LocalStore::asideName(std::string_view suffix, const Bytes* content) const {
    const std::string stem = _file.string() + std::string(suffix);
    std::error_code error;
    for (int number = 1;; ++number) {
        fs::path aside = number == 1 ? stem : stem + std::to_string(number);
        // If ".old" holds other bytes and ".old2" holds `content`, the answer is ".old2"; without
        // `content` it would be ".old3", if free. An error from `exists` counts as free, which
        // also ends the search.
        if (!fs::exists(aside, error) || (content && holds(aside, *content)))
            return aside;
    }
}

}  // namespace engine
