/*
 * Reads whole files into memory and replaces files by way of a synced draft. Reading and writing
 * report failures as `FileError`, while a path that cannot be looked up is simply not there for
 * `exists` and `list`. `replaceFile` depends on its order: lock the folder, write and sync the
 * draft, rename it, sync the folder.
 */
#include "engine/runtime/Package.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace engine {

namespace {

/// An open file or folder whose every failure is a `FileError`.
class Descriptor {
public:
    Descriptor(fs::path path, int flags)
        : _path(std::move(path)), _fd(::open(_path.c_str(), flags | O_CLOEXEC, 0600)) {
        // When this throws, the destructor does not run, so a descriptor of -1 is not closed.
        check(_fd);
    }
    ~Descriptor() { ::close(_fd); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    void write(std::string_view text) const {
        // `::write` may take only a part: if it takes 4 of 10 bytes, the next round offers the
        // other 6. An interrupted call has written nothing and is repeated.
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
    // Reads `errno`, so it must directly follow the call whose result it gets.
    void check(ssize_t result) const {
        if (result < 0)
            throw FileError(_path.string() + ": " + std::generic_category().message(errno));
    }

    // Declared before `_fd`, whose initialiser opens this path.
    fs::path _path;
    int _fd;
};

}  // namespace

Bytes readFile(const fs::path& file, std::uintmax_t maxBytes) {
    const auto failure = [&](const std::string& cause) { return FileError(file.string() + ": " + cause); };

    // Only regular files have a size, which keeps out pipes and devices that would never end.
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error)
        throw failure(error.message());
    if (size > maxBytes)
        throw failure("the file is too large");

    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(file.c_str(), "rbe"),
                                                                 std::fclose);
    if (!stream)
        throw failure(std::generic_category().message(errno));
    Bytes bytes(size);
    // A file that has shrunk since its size was taken fails here; one that has grown is cut at the
    // old size.
    if (size > 0 && std::fread(bytes.data(), 1, size, stream.get()) != size)
        throw failure("the file cannot be read to its end");
    return bytes;
}

void replaceFile(const fs::path& file, std::string_view content) {
    const fs::path draft = file.string() + ".tmp";
    // A second copy of the game must not write into the same draft.
    const Descriptor folder(file.parent_path(), O_RDONLY | O_DIRECTORY);
    // The lock goes when `folder` is closed at the end of the function, so it covers the rename
    // too.
    folder.tryLock();
    std::error_code error;
    try {
        const Descriptor out(draft, O_WRONLY | O_CREAT | O_TRUNC);
        out.write(content);
        // Without this, a power cut after the rename could leave the new name on unwritten
        // content.
        out.sync();
    } catch (const FileError&) {
        // A failed removal is ignored, so that the caller gets the first cause.
        fs::remove(draft, error);
        throw;
    }
    fs::rename(draft, file, error);
    if (error)
        throw FileError(file.string() + ": " + error.message());
    // Puts the rename itself on the disk.
    folder.trySync();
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
    // The file system lists entries in no particular order.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    return entries;
}

}  // namespace engine
