#pragma once

#include "engine/codec/DecodeError.h"
#include "engine/codec/amf3/Field.h"

namespace game {

/// Bounds the work and memory of one walk over AMF3 data, in which a reference of two bytes can repeat a node
/// of any size.
class ReadBudget {
public:
    /// Pays for all entries of a record or list, before they are looked at.
    engine::amf3::Field open(const engine::amf3::Field& field) {
        spend(field.size() + 1);
        return field;
    }

    /// Pays for a text that is to be copied or searched for.
    std::string_view take(std::string_view text) {
        spend(text.size() / BYTES_PER_ENTRY);
        return text;
    }

private:
    static constexpr std::size_t BYTES_PER_ENTRY = 16;

    void spend(std::size_t entries) {
        if (entries > _left)
            throw engine::DecodeError("there is too much data");
        _left -= entries;
    }

    std::size_t _left = 4'000'000;  ///< a quad takes 16
};

}  // namespace game
