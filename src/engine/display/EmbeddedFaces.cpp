#include "engine/display/EmbeddedFaces.h"

// The assembler reads a file in no time; the same bytes as a C++ array take seconds to compile.
#define EMBED(symbol, file)                                                                                  \
    asm(".pushsection .rodata\n" #symbol "Begin: .incbin \"" file "\"\n" #symbol "End:\n.popsection");       \
    extern "C" const std::uint8_t symbol##Begin[], symbol##End[]

EMBED(regularFace, BRAKKO_REGULAR_FACE);
EMBED(boldFace, BRAKKO_BOLD_FACE);
EMBED(titleFace, BRAKKO_TITLE_FACE);

namespace engine {

ByteView embeddedFace(Face face) {
    switch (face) {
    case Face::Bold: return {boldFaceBegin, boldFaceEnd};
    case Face::Title: return {titleFaceBegin, titleFaceEnd};
    default: return {regularFaceBegin, regularFaceEnd};
    }
}

}  // namespace engine
