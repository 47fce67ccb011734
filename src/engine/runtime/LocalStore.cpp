#include "engine/runtime/LocalStore.h"

#include "engine/runtime/Logger.h"
#include "engine/runtime/Package.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace engine {

namespace {

constexpr Logger logger{"LocalStore"};

/// An open file or folder whose every failure is a `FileError`.
class Descriptor {
public:
    Descriptor(fs::path path, int flags)
        : _path(std::move(path)), _fd(::open(_path.c_str(), flags | O_CLOEXEC, 0600)) {
        check(_fd);
    }
    ~Descriptor() { ::close(_fd); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    void write(std::string_view text) const {
        while (!text.empty()) {
            const ssize_t written = ::write(_fd, text.data(), text.size());
            if (written < 0 && errno == EINTR)
                continue;
            check(written);
            text.remove_prefix(static_cast<std::size_t>(written));
        }
    }

    void sync() const { check(::fsync(_fd)); }

    /// For what is only an improvement, and what some file systems do not offer for folders.
    void tryLock() const { ::flock(_fd, LOCK_EX); }
    void trySync() const { ::fsync(_fd); }

private:
    void check(ssize_t result) const {
        if (result < 0)
            throw FileError(_path.string() + ": " + std::generic_category().message(errno));
    }

    fs::path _path;
    int _fd;
};

void throwOn(const std::error_code& error, const fs::path& path) {
    if (error)
        throw FileError(path.string() + ": " + error.message());
}

}  // namespace

LocalStore::LocalStore(fs::path file)
    : _file(std::move(file)), _values(std::make_unique<Json>(Json::object())) {
    std::error_code error;
    fs::create_directories(_file.parent_path(), error);
    throwOn(error, _file);
    const bool exists = fs::exists(_file, error);
    throwOn(error, _file);
    if (!exists)
        return;

    const Bytes bytes = readFile(_file);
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
    const fs::path draft = _file.string() + ".tmp";
    // A second copy of the game must not write into the same draft.
    const Descriptor folder(_file.parent_path(), O_RDONLY | O_DIRECTORY);
    folder.tryLock();
    std::error_code error;
    try {
        const Descriptor out(draft, O_WRONLY | O_CREAT | O_TRUNC);
        out.write(_values->dump(1, '\t', false, Json::error_handler_t::replace));
        out.sync();
    } catch (const FileError&) {
        fs::remove(draft, error);
        throw;
    }
    fs::rename(draft, _file, error);
    throwOn(error, _file);
    folder.trySync();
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
