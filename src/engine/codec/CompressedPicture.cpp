/*
 * Reads and writes ATF textures that hold raw DXT blocks. `readAtf` checks the header and the
 * first level and returns a view into the file, which one `decodeAtf` copies and the other carves
 * out of the buffer it was given. `encodeAtf` writes the long header and a single level. Both
 * directions hold the blocks to the length that `blocksSize` derives from the sides.
 */
#include "engine/codec/CompressedPicture.h"

#include "engine/codec/Bitmap.h"
#include "engine/codec/ByteReader.h"
#include "engine/codec/ByteWriter.h"
#include "engine/codec/DecodeError.h"

#include <bit>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine {
namespace {

constexpr std::string_view SIGNATURE = "ATF";
/// The long header has this byte where the short one has the kind.
constexpr std::size_t LONG_HEADER_MARK_AT = 6;
constexpr std::uint8_t LONG_HEADER_MARK = 0xFF;
constexpr std::uint8_t LONG_HEADER_VERSION = 2;
/// PVRTC and ETC, whose blocks follow those for DXT.
constexpr int OTHER_FAMILIES = 2;

constexpr std::uint8_t CUBE_MAP = 0x80;
constexpr std::uint8_t RAW_BLOCKS = 3;
constexpr std::uint8_t RAW_BLOCKS_WITH_ALPHA = 5;

// The reader covers just the body, so a level cannot reach past the length given in the header.
struct Body {
    ByteReader reader;
    /// Version 0 counts its lengths in 24 bits, later ones in 32.
    int version;
};

Body readHeader(ByteView file) {
    if (!asText(file).starts_with(SIGNATURE))
        throw DecodeError("not an ATF texture");
    ByteReader reader(file.subspan(SIGNATURE.size()));
    // In the short header, bytes 3 to 5 are the length and the body starts at byte 6. A file
    // without a byte 6 goes this way too and throws when the length or the kind is read.
    if (file.size() <= LONG_HEADER_MARK_AT || file[LONG_HEADER_MARK_AT] != LONG_HEADER_MARK)
        return {ByteReader(reader.readBytes(reader.readU24())), 0};

    reader.readU32();  // reserved, the mark among it
    const int version = reader.readU8();
    return {ByteReader(reader.readBytes(reader.readU32())), version};
}

CompressedPicture::Format formatOf(std::uint8_t kind) {
    // Tested first because the flag shares its byte with the kind: 0x83 would otherwise be
    // reported as kind 131.
    if (kind & CUBE_MAP)
        throw DecodeError("the ATF texture is a cube map");
    if (kind != RAW_BLOCKS && kind != RAW_BLOCKS_WITH_ALPHA)
        throw DecodeError("ATF kind " + std::to_string(kind) +
                          " is unsupported: only raw DXT1 and DXT5 are read");
    return kind == RAW_BLOCKS ? CompressedPicture::Format::Dxt1 : CompressedPicture::Format::Dxt5;
}

int sideOf(std::uint8_t log2) {
    // Large exponents are refused before the shift, which would overflow an int. 13 gives 8192,
    // the largest side; 14 is refused.
    if (log2 > 30 || (1 << log2) > MAX_PICTURE_SIDE)
        throw DecodeError("the ATF texture is too large");
    return 1 << log2;
}

std::size_t blocksSize(const CompressedPicture& picture) {
    const std::size_t blockSize = picture.format == CompressedPicture::Format::Dxt1 ? 8 : 16;
    // Sides round up to whole blocks: 2 x 8 texels in DXT1 take 8 * 1 * 2 = 16 bytes.
    return blockSize * ((picture.width + 3) / 4) * ((picture.height + 3) / 4);
}

/// The picture but for its blocks, and where they lie within the file.
std::pair<CompressedPicture, ByteView> readAtf(ByteView file) {
    auto [reader, version] = readHeader(file);
    CompressedPicture picture;
    picture.format = formatOf(reader.readU8());
    picture.width = sideOf(reader.readU8());
    picture.height = sideOf(reader.readU8());
    if (reader.readU8() == 0)
        throw DecodeError("the ATF texture has no levels");

    // Each level lists its blocks once for every family of GPUs, DXT first.
    const std::size_t size = version == 0 ? reader.readU24() : reader.readU32();
    if (size == 0)
        throw DecodeError("the ATF texture has no DXT blocks");
    if (size != blocksSize(picture))
        throw DecodeError("the ATF texture's blocks do not match its size");
    // Further families and levels stay unread.
    const ByteView blocks = reader.readBytes(size);
    return {std::move(picture), blocks};
}

}  // namespace

CompressedPicture decodeAtf(ByteView file) {
    auto [picture, blocks] = readAtf(file);
    picture.blocks = toBytes(blocks);
    return picture;
}

CompressedPicture decodeAtf(Bytes&& file) {
    auto [picture, blocks] = readAtf(file);
    // The view points into `file`, so its offset and length are taken before `erase` shifts the
    // bytes beneath it.
    const std::size_t start = blocks.data() - file.data();
    const std::size_t size = blocks.size();
    file.erase(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(start));
    file.resize(size);
    picture.blocks = std::move(file);
    return picture;
}

Bytes encodeAtf(const CompressedPicture& picture) {
    const auto log2 = [](int side) {
        // Only a power of two has an exact exponent to store: 256 becomes 8.
        if (side <= 0 || !std::has_single_bit(static_cast<unsigned>(side)) || side > MAX_PICTURE_SIDE)
            throw std::invalid_argument("an ATF texture's sides are powers of two up to the largest picture");
        return static_cast<std::uint8_t>(std::countr_zero(static_cast<unsigned>(side)));
    };
    if (picture.blocks.size() != blocksSize(picture))
        throw std::invalid_argument("the blocks do not match the picture's size");

    // Built apart from the header, which needs its length first.
    Bytes body;
    ByteWriter writer(body);
    writer.writeU8(picture.format == CompressedPicture::Format::Dxt1 ? RAW_BLOCKS : RAW_BLOCKS_WITH_ALPHA);
    writer.writeU8(log2(picture.width));
    writer.writeU8(log2(picture.height));
    writer.writeU8(1);
    writer.writeU32(static_cast<std::uint32_t>(picture.blocks.size()));
    writer.writeBytes(picture.blocks);
    // Each of these families gets a length of zero and no bytes.
    for (int family = 0; family < OTHER_FAMILIES; ++family)
        writer.writeU32(0);

    Bytes file(SIGNATURE.begin(), SIGNATURE.end());
    ByteWriter header(file);
    // Comes out as 00 00 00 FF after the three letters, which puts the mark at byte 6.
    header.writeU32(LONG_HEADER_MARK);
    header.writeU8(LONG_HEADER_VERSION);
    header.writeU32(static_cast<std::uint32_t>(body.size()));
    header.writeBytes(body);
    return file;
}

}  // namespace engine
