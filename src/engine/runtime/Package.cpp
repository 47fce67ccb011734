#include "engine/runtime/Package.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>

namespace fs = std::filesystem;

namespace engine {

Bytes readFile(const fs::path& file) {
    constexpr std::uintmax_t MAX_SIZE = 256 << 20;
    const auto failure = [&](const std::string& cause) { return FileError(file.string() + ": " + cause); };

    // Only regular files have a size, which keeps out pipes and devices that would never end.
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error)
        throw failure(error.message());
    if (size > MAX_SIZE)
        throw failure("the file is too large");

    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(file.c_str(), "rbe"),
                                                                 std::fclose);
    if (!stream)
        throw failure(std::generic_category().message(errno));
    Bytes bytes(size);
    if (size > 0 && std::fread(bytes.data(), 1, size, stream.get()) != size)
        throw failure("the file cannot be read to its end");
    return bytes;
}

bool Package::exists(const std::string& path) const {
    std::error_code ignored;
    return fs::exists(resolve(path), ignored);
}

std::vector<Package::Entry> Package::list(const std::string& folder) const {
    std::vector<Entry> entries;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(resolve(folder), ignored))
        entries.push_back({entry.path().filename().string(), entry.is_directory(ignored)});
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    return entries;
}

}  // namespace engine
