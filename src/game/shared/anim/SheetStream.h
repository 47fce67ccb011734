#pragma once

#include "engine/codec/Bytes.h"
#include "game/shared/anim/AnimData.h"

namespace game {

class BatchFactory;

/// The serialised form of a sheet; docs/content.md describes it.
class SheetStream {
public:
    /// Throws `DecodeError`, also when the factory lacks the sheet's atlas or one of its pieces.
    static SheetData read(engine::ByteView stream, const BatchFactory& factory);
    static void write(engine::Bytes& output, const SheetData& sheet);
};

}  // namespace game
