#pragma once

#include "engine/codec/Bytes.h"

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace fuzz {

/// One kind of file, and all that the game does with it.
class Reader {
public:
    /// By the name of its fuzzer, such as "rig". `package` is a baked application folder.
    static std::unique_ptr<Reader> create(std::string_view name, const std::filesystem::path& package);

    virtual ~Reader() = default;

    /// Sound inputs to start from.
    virtual std::vector<engine::Bytes> samples() const = 0;

    /// False when the input was refused with a proper error. Any other way of failing is a finding, and
    /// throws.
    bool accepts(engine::ByteView input);

protected:
    /// Refuses by throwing a `std::runtime_error`.
    virtual void read(engine::ByteView input) = 0;
};

}  // namespace fuzz
