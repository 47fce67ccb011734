/*
 * Reads, writes and lists files for the rest of the baking code, and digests their contents.
 * Listings are sorted because the order of a directory walk is unspecified, and `Bakery` digests
 * the listed names in order. A missing file or folder gives no value or an empty list, while a
 * failed write throws.
 */
#include "bake/Files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace bake {

std::optional<std::string> readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Opening a folder can succeed on some platforms, hence the second test. An empty file is no
    // failure: it gives an empty string.
    if (!in || !fs::is_regular_file(file))
        return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    return std::move(content).str();
}

void writeFile(const fs::path& file, std::string_view content) {
    // Made absolute first, since a bare file name has no parent path to create.
    fs::create_directories(fs::absolute(file).parent_path());
    // Beside the target, so that the rename stays within one file system and readers see either
    // the old content or the new.
    fs::path unfinished = file.string() + ".part";
    std::ofstream out(unfinished, std::ios::binary);
    out << content;
    // Closing flushes what is still buffered, so a full disk shows in the test below, before the
    // old file is replaced.
    out.close();
    if (!out)
        throw std::runtime_error(file.string() + ": cannot be written");
    fs::rename(unfinished, file);
}

std::vector<fs::path> filesBelow(const fs::path& folder, std::string_view ending) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder))
        return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        std::string name = entry.path().filename();
        if (entry.is_regular_file() && name.ends_with(ending) && !name.starts_with('.'))
            files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

std::vector<fs::path> foldersIn(const fs::path& folder) {
    std::vector<fs::path> folders;
    if (!fs::is_directory(folder))
        return folders;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.is_directory())
            folders.push_back(entry.path());
    }
    std::ranges::sort(folders);
    return folders;
}

std::uint64_t digestOf(std::string_view content) {
    return std::hash<std::string_view>()(content);
}

}  // namespace bake
