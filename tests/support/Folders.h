#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace test {

/// The repository.
std::filesystem::path sourceDir();
/// Where this build's tools lie.
std::filesystem::path buildDir();
/// The baked application folder. Never write to it.
std::filesystem::path packageDir();

std::string readFile(const std::filesystem::path& file);

/// A fresh folder that goes with this object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return _path; }

    /// Creates or replaces a file, with the folders above it. A link is replaced, not followed.
    std::filesystem::path write(const std::filesystem::path& relative, std::string_view content) const;

    /// Fills the folder with links to every file of `original`, so that a test can replace a few.
    void mirror(const std::filesystem::path& original) const;

private:
    std::filesystem::path _path;
};

}  // namespace test
