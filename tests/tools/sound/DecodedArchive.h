#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace test {

constexpr int SAMPLE_RATE = 44100;

/// One channel; full scale is 1.
using Wave = std::vector<double>;

struct DecodedSound {
    Wave left;
    Wave right;
};

/// The entries of a sound archive by name, decoded by the library that the game uses.
std::map<std::string, DecodedSound> decodeArchive(const std::filesystem::path& zipFile);

}  // namespace test
