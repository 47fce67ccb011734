#pragma once

#include <filesystem>

namespace playtest {

/// Where the game keeps its store: the folder given, or else a fresh one that goes with this object.
class HomeFolder {
public:
    explicit HomeFolder(std::filesystem::path given);
    ~HomeFolder();
    HomeFolder(const HomeFolder&) = delete;
    HomeFolder& operator=(const HomeFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }

private:
    bool _temporary;
    std::filesystem::path _path;
};

}  // namespace playtest
