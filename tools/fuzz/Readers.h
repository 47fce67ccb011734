#pragma once

#include "fuzz/Reader.h"

namespace fuzz {

struct ReaderType {
    std::string_view name;
    std::unique_ptr<Reader> (*create)(const std::filesystem::path& package);
};

template <class T>
std::unique_ptr<Reader> make(const std::filesystem::path& package) {
    return std::make_unique<T>(package);
}

/// Of pictures, animations and sounds.
std::span<const ReaderType> assetReaders();
/// Of the JSON files that steer the game.
std::span<const ReaderType> dataReaders();

}  // namespace fuzz
