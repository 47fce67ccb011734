/*
 * Hands tests the folders that the build passes in as macros, reads whole files and keeps
 * temporary folders. A test can `mirror` a folder as links and then `write` over single files,
 * while the originals stay as they are.
 */
#include "support/Folders.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace test {

fs::path sourceDir() {
    return SOURCE_DIR;
}
fs::path buildDir() {
    return BUILD_DIR;
}
fs::path packageDir() {
    return PACKAGE_DIR;
}

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

TempDir::TempDir() {
    std::string pattern = (fs::temp_directory_path() / "brakko-test-XXXXXX").string();
    // mkdtemp fills in the six X in place, so afterwards `pattern` holds the real name.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create " + pattern);
    _path = pattern;
}

TempDir::~TempDir() {
    // With an error code remove_all reports a failure there instead of throwing out of the
    // destructor.
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

fs::path TempDir::write(const fs::path& relative, std::string_view content) const {
    fs::path file = _path / relative;
    fs::create_directories(file.parent_path());
    // Opening a mirrored link for writing would change the original behind it.
    fs::remove(file);
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

void TempDir::mirror(const fs::path& original) const {
    // A relative target would be looked up from the link's own folder, so the links need absolute
    // ones.
    const fs::path source = fs::absolute(original);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source)) {
        const fs::path target = _path / entry.path().lexically_relative(source);
        if (entry.is_directory())
            fs::create_directories(target);
        else
            fs::create_symlink(entry.path(), target);
    }
}

}  // namespace test
