#pragma once

#include "engine/codec/Bytes.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws `FileError` with the name and the cause. Refuses all but regular files of a sane size.
Bytes readFile(const std::filesystem::path& file);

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
