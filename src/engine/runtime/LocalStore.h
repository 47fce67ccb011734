#pragma once

#include "engine/runtime/Package.h"
#include "engine/runtime/Record.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace engine {

/// Nested values that outlive the program, in one JSON file that always holds a whole state: the old or the
/// new.
class LocalStore {
public:
    /// Opens the store, creating its folder. A file that does not decode is kept aside under another name
    /// and an empty store takes its place. Throws `FileError` when the store cannot be opened at all, as
    /// when its file is larger than `maxBytes`.
    explicit LocalStore(std::filesystem::path file, std::uintmax_t maxBytes = MAX_FILE_SIZE);
    ~LocalStore();

    const std::filesystem::path& file() const { return _file; }

    /// Valid until the next `set`.
    Record get(std::string_view key) const;
    void set(const std::string& key, const Json& value);
    /// Writes, syncs and renames. Throws `FileError`, also when the file would be too large to open again,
    /// and leaves the old file; the values stay in memory for the next try.
    void flush();

    /// Copies the file as it lies on disk to a free name beside it, for one who is about to replace a value
    /// that it cannot read. Where such a copy of these very bytes was made before, that one is kept. Gives
    /// the copy, or nothing when there is no file. Throws `FileError`.
    std::optional<std::filesystem::path> keepCopy() const;

private:
    void keepAside(const std::string& cause) const;
    /// The first of `<file><suffix>`, `<file><suffix>2`, ... that is free, or that holds `content`.
    std::filesystem::path asideName(std::string_view suffix, const Bytes* content = nullptr) const;

    std::filesystem::path _file;
    std::uintmax_t _maxBytes;
    std::unique_ptr<Json> _values;
};

}  // namespace engine
