#pragma once

#include "engine/codec/Bytes.h"

namespace engine {

enum class Face { Regular, Bold, Title };

/// The font file, which is part of the program.
ByteView embeddedFace(Face face);

}  // namespace engine
