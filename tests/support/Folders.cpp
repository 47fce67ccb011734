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
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create " + pattern);
    _path = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

fs::path TempDir::write(const fs::path& relative, std::string_view content) const {
    fs::path file = _path / relative;
    fs::create_directories(file.parent_path());
    fs::remove(file);
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

void TempDir::mirror(const fs::path& original) const {
    fs::copy(fs::absolute(original), _path, fs::copy_options::recursive | fs::copy_options::create_symlinks);
}

}  // namespace test
