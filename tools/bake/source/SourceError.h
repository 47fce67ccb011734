#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/runtime/Json.h"

namespace bake {

/// A mistake in a content source. The text names the file, the place and the cause.
class SourceError : public std::runtime_error {
public:
    SourceError(const std::filesystem::path& file, const std::string& placeAndCause)
        : std::runtime_error(file.string() + ": " + placeAndCause) {}
};

/// Runs `work` and lays the data errors that it throws at the door of `file`.
template <class Work>
decltype(auto) inFile(const std::filesystem::path& file, Work&& work) {
    try {
        return work();
    } catch (const engine::DataError& error) {
        throw SourceError(file, error.what());
    }
}

}  // namespace bake
