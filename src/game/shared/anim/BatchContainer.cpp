/*
 * Reads and writes the baked container: a sign, the picture file, then the atlas and the sheet
 * stream, each deflated and followed by its length. Since the lengths stand behind their blocks,
 * `unpack` works from the end of the file forwards, cutting pieces off one shrinking view. `pack`
 * writes the same layout, so a change to one needs the matching change in the other.
 */
#include "game/shared/anim/BatchContainer.h"

#include "engine/codec/Zlib.h"
#include "engine/codec/amf3/Reader.h"
#include "engine/codec/amf3/Writer.h"
#include "game/shared/anim/ReadBudget.h"

using namespace engine;

namespace game {
namespace {

using amf3::Field;

constexpr std::size_t WORD_SIZE = 4;
// Both limits apply to the inflated size: 16 MiB for the sheet and 1 MiB for the atlas
// description.
constexpr std::size_t MAX_SHEET_SIZE = std::size_t{16} << 20;
constexpr std::size_t MAX_ATLAS_SIZE = std::size_t{1} << 20;

// Returns the last `size` bytes and shortens the caller's view by them, so the next call continues
// in front of them.
ByteView cutTail(ByteView& data, std::size_t size) {
    if (size > data.size())
        throw DecodeError("a block is longer than the file");
    const ByteView tail = data.last(size);
    data = data.first(data.size() - size);
    return tail;
}

/// A negative length reads as one that no file has room for.
Bytes cutBlock(ByteView& data, std::size_t maxInflated) {
    // The length is cut off before the block it belongs to: for a block of 300 bytes the view
    // shrinks by 4 and then by 300.
    const std::size_t size = ByteReader(cutTail(data, WORD_SIZE)).readU32();
    return zlibInflate(cutTail(data, size), maxInflated);
}

void appendBlock(ByteWriter& output, ByteView content) {
    const Bytes block = zlibDeflate(content);
    output.writeBytes(block);
    // The length counts the deflated bytes, since that is what `cutBlock` has to step over.
    output.writeI32(static_cast<std::int32_t>(block.size()));
}

double numberOr(const Field& field, double fallback) {
    return field.isNothing() ? fallback : field.number();
}

AtlasDescription::Piece readPiece(std::string_view name, const Field& record, double atlasScale) {
    // The region is required, while the frame is optional: without one it starts at 0, 0 and has
    // the region's size.
    const Rect region{record["x"].number(), record["y"].number(), record["width"].number(),
                      record["height"].number()};
    const Rect frame{numberOr(record["frameX"], 0), numberOr(record["frameY"], 0),
                     numberOr(record["frameWidth"], region.width),
                     numberOr(record["frameHeight"], region.height)};
    // A piece's own scale wins over the atlas's, which in turn is 1 when absent.
    const double scale = numberOr(record["scale"], atlasScale);
    if (scale <= 0)
        throw DecodeError("a scale is not positive");
    return {std::string(name), region, frame, scale};
}

AtlasDescription readAtlas(ByteView bytes) {
    ByteReader input(bytes);
    // Holds the values that `root` and the records refer to, so it must live until the loop ends;
    // the finished pieces keep their own copy of the name.
    amf3::Heap heap;
    ReadBudget budget;
    const Field root("atlas", amf3::read(input, heap));
    const double scale = numberOr(root["scale"], 1);
    AtlasDescription atlas;
    for (const amf3::Value& item : root["SubTexture"].items()) {
        const Field record = budget.open({"SubTexture", item});
        atlas.pieces.push_back(readPiece(budget.take(record["name"].text()), record, scale));
    }
    return atlas;
}

Bytes writeAtlas(const AtlasDescription& atlas) {
    const amf3::Traits rootTraits{"", {"SubTexture"}};
    // Names and values are matched by position, so this list and the one in the loop must keep the
    // same order. Each piece carries its scale, so the root needs none.
    const amf3::Traits pieceTraits{
        "", {"name", "x", "y", "width", "height", "frameX", "frameY", "frameWidth", "frameHeight", "scale"}};
    amf3::Heap heap;
    auto* pieces = heap.add<amf3::Array>();
    for (const auto& [name, region, frame, scale] : atlas.pieces) {
        pieces->dense.emplace_back(
            heap.add(amf3::Object{&pieceTraits,
                                  {name, region.x, region.y, region.width, region.height, frame.x, frame.y,
                                   frame.width, frame.height, scale}}));
    }
    Bytes bytes;
    ByteWriter output(bytes);
    amf3::write(output, heap.add(amf3::Object{&rootTraits, {pieces}}));
    return bytes;
}

}  // namespace

bool BatchContainer::hasSign(ByteView file) {
    // The size is checked first, so a file of under 4 bytes is simply not a container.
    return file.size() >= WORD_SIZE && ByteReader(file).readU32() == BATCH_SIGN;
}

BatchContainer BatchContainer::unpack(ByteView file) {
    try {
        // The picture's length is not stored: it is what the two blocks at the end leave over.
        ByteView rest = file.subspan(std::min(WORD_SIZE, file.size()));
        BatchContainer container;
        // The sheet was written last and so is cut first; swapping these two lines would mix up
        // the blocks.
        container.sheetStream = cutBlock(rest, MAX_SHEET_SIZE);
        container.atlas = readAtlas(cutBlock(rest, MAX_ATLAS_SIZE));
        container.picture = decodePicture(rest);
        return container;
    } catch (const DecodeError&) {
        // Whatever block was at fault, the caller sees one and the same message.
        throw DecodeError(DATA_ERROR);
    }
}

Bytes BatchContainer::pack(ByteView sheetStream, const AtlasDescription& atlas, ByteView pictureFile) {
    Bytes file;
    ByteWriter output(file);
    output.writeU32(BATCH_SIGN);
    // Stored as it is, neither deflated nor given a length.
    output.writeBytes(pictureFile);
    appendBlock(output, writeAtlas(atlas));
    appendBlock(output, sheetStream);
    return file;
}

}  // namespace game
