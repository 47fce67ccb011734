#pragma once

#include "engine/codec/Bytes.h"

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The largest file that is read; a writer whose file must be read back writes no more.
constexpr std::uintmax_t MAX_FILE_SIZE = std::uintmax_t{256} << 20;

/// Throws `FileError` with the name and the cause. Refuses all but regular files of at most `maxBytes`.
Bytes readFile(const std::filesystem::path& file, std::uintmax_t maxBytes = MAX_FILE_SIZE);

/// Writes a draft beside the file, syncs it and renames it over the file, so that a kill leaves the old file
/// or the new, never a part or none. Throws `FileError` with the name and the cause, leaving the old file.
void replaceFile(const std::filesystem::path& file, std::string_view content);

/// The application folder. Paths are relative to it, or absolute. Workers may use it.
class Package {
public:
    struct Entry {
        std::string name;
        bool isFolder;
    };

    explicit Package(std::filesystem::path root) : _root(std::move(root)) {}

    std::filesystem::path resolve(const std::string& path) const { return _root / path; }
    bool exists(const std::string& path) const;
    /// Sorted by name; empty for a folder that is not there.
    std::vector<Entry> list(const std::string& folder) const;
    Bytes read(const std::string& path) const { return readFile(resolve(path)); }

private:
    std::filesystem::path _root;
};

}  // namespace engine
