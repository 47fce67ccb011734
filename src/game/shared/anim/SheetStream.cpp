/*
 * Turns sheet data into a stream and back. The stream holds the name as an AMF3 value, the frame
 * rate as a plain 32-bit integer and the animations as a second AMF3 value, and both directions
 * must keep this order. Reading walks the decoded values under a budget and replaces texture names
 * by textures from the factory's atlas. Writing first builds a tree of values on a heap, then
 * encodes it in one go.
 */
#include "game/shared/anim/SheetStream.h"

#include "engine/codec/amf3/Reader.h"
#include "engine/codec/amf3/Writer.h"
#include "game/shared/anim/BatchFactory.h"
#include "game/shared/anim/ReadBudget.h"

#include <array>
#include <limits>

using namespace engine;

namespace game {
namespace {

using amf3::Field;
using amf3::Value;

/// In the order of `BlendMode`.
constexpr std::array<std::string_view, 6> BLEND_MODES{"auto", "none", "normal", "add", "multiply", "screen"};

// Copies the decoded values into `AnimData`. A field is opened on the budget before its entries
// are walked or memory is reserved for them, so a count that is too large throws first.
// `_sheetName` is only a view, so the sheet's name must outlive the reader.
class SheetReader {
public:
    SheetReader(const BatchFactory& factory, std::string_view sheetName)
        : _factory(factory), _sheetName(sheetName) {
        // Checked up front, so that a sheet without its atlas fails even if it has no quads.
        if (!factory.getAtlas(sheetName))
            throw DecodeError("there is no atlas \"" + std::string(sheetName) + '"');
    }

    std::vector<AnimData> readAnimations(const Field& map) {
        std::vector<AnimData> animations;
        for (const Field& animation : _budget.open(map).members())
            animations.push_back(readAnimation(_budget.open(animation)));
        return animations;
    }

private:
    AnimData readAnimation(const Field& record) {
        AnimData animation{std::string(_budget.take(record.name()))};
        const auto frames = _budget.open(record["frameData"]).items();
        animation.frameData.reserve(frames.size());
        for (const Value& frame : frames)
            animation.frameData.push_back(readFrame(_budget.open({"frame", frame})));
        // Labels are optional: the writer puts null here for an animation that has none, and the
        // map then stays empty.
        if (const Field labels = record["eventData"]; !labels.isNothing())
            animation.eventData = readLabels(_budget.open(labels));
        return animation;
    }

    std::map<int, std::string> readLabels(const Field& array) {
        std::map<int, std::string> labels;
        for (const auto& [frame, label] : array.sparseItems()) {
            // Larger keys do not fit the map's `int` and are passed over without an error.
            if (frame < std::numeric_limits<int>::max())
                labels[static_cast<int>(frame)] = _budget.take(label.text());
        }
        return labels;
    }

    // A quad costs 1 as an entry of the list, 8 for its record of seven fields and 7 for its
    // matrix of six, 16 in all. Names add to this only from 16 bytes on.
    QuadVector readFrame(const Field& record) {
        QuadVector frame;
        const auto quads = _budget.open(record["data"]).items();
        frame.data.reserve(quads.size());
        for (const Value& quad : quads)
            frame.data.push_back(readQuad(_budget.open({"quad", quad})));
        for (const Field& bone : _budget.open(record["bones"]).members())
            frame.bones.emplace_back(_budget.take(bone.name()), readBone(_budget.open(bone)));
        return frame;
    }

    BatchQuad readQuad(const Field& record) {
        return {.texture = findTexture(_budget.take(record["texture"].text())),
                .matrix = readMatrix(_budget.open(record["transformationMatrix"])),
                .alpha = std::clamp(record["alpha"].number(), 0.0, 1.0),
                .color = readColor(record["color"]),
                .blendMode = readBlendMode(record["blendMode"].text()),
                .touchable = record["touchable"].boolean(),
                .visible = record["visible"].boolean()};
    }

    Bone readBone(const Field& record) {
        return {readMatrix(_budget.open(record["matrix"])), record["width"].number(),
                record["height"].number()};
    }

    // The result is never null, which lets players use a quad's texture unchecked.
    TexturePtr findTexture(std::string_view name) const {
        TexturePtr texture = _factory.createDisplay(_sheetName, name);
        if (!texture)
            throw DecodeError("the atlas has no texture \"" + std::string(name) + '"');
        return texture;
    }

    static Matrix readMatrix(const Field& record) {
        return {record["a"].number(), record["b"].number(),  record["c"].number(),
                record["d"].number(), record["tx"].number(), record["ty"].number()};
    }

    // Clamping keeps the number within what the 64-bit integer can hold, and going through that
    // integer gives negative numbers a defined conversion to `Color`. The mask then drops the bits
    // outside `WHITE`: -1 has all bits set and becomes `WHITE`.
    static Color readColor(const Field& field) {
        // Some writers put an alpha byte in front, which makes the number large or negative.
        constexpr double LIMIT = std::numeric_limits<Color>::max();
        return static_cast<Color>(static_cast<std::int64_t>(std::clamp(field.number(), -LIMIT, LIMIT))) &
               WHITE;
    }

    static BlendMode readBlendMode(std::string_view name) {
        const auto* found = std::ranges::find(BLEND_MODES, name);
        if (found == BLEND_MODES.end())
            throw DecodeError("unknown blend mode \"" + std::string(name) + '"');
        // The position in the table is the enum's value: "add" is at 3 and becomes the value 3. A
        // change to `BlendMode` must be made in the table as well.
        return static_cast<BlendMode>(found - BLEND_MODES.begin());
    }

    const BatchFactory& _factory;
    std::string_view _sheetName;
    ReadBudget _budget;
};

/// Builds the values of a sheet, whose texts they point into.
class SheetWriter {
public:
    // The result points into this writer's heap and traits and into the sheet, so all of them must
    // live until it has been encoded.
    Value animations(const SheetData& sheet) {
        auto* map = _heap.add<amf3::Dictionary>();
        for (const AnimData& data : sheet.animations)
            map->entries.emplace_back(data.name, animation(data));
        return map;
    }

private:
    Value animation(const AnimData& data) {
        auto* frames = _heap.add(amf3::ObjectVector{"QuadVector"});
        for (const QuadVector& quads : data.frameData)
            frames->items.push_back(frame(quads));
        return object(_animTraits, {frames, labels(data.eventData)});
    }

    Value labels(const std::map<int, std::string>& byFrame) {
        // The reader takes null for no labels.
        if (byFrame.empty())
            return nullptr;
        auto* array = _heap.add<amf3::Array>();
        // The frame numbers become text keys, such as "12" for frame 12. The text is made on the
        // spot, so the heap has to keep it for as long as the values refer to it.
        for (const auto& [index, label] : byFrame)
            array->associative.push_back({_heap.keep(std::to_string(index)), label});
        return array;
    }

    Value frame(const QuadVector& frame) {
        auto* quads = _heap.add(amf3::ObjectVector{"Dictionary"});
        for (const BatchQuad& data : frame.data)
            quads->items.push_back(quad(data));
        auto* bones = _heap.add<amf3::Dictionary>();
        for (const auto& [name, bone] : frame.bones)
            bones->entries.emplace_back(name,
                                        object(_boneTraits, {matrix(bone.matrix), bone.width, bone.height}));
        return object(_frameTraits, {quads, bones});
    }

    Value quad(const BatchQuad& quad) {
        return _heap.add(
            amf3::Dictionary{{{"texture", quad.texture->name},
                              {"alpha", quad.alpha},
                              {"color", static_cast<std::int32_t>(quad.color)},
                              {"blendMode", BLEND_MODES.at(static_cast<std::size_t>(quad.blendMode))},
                              {"touchable", quad.touchable},
                              {"transformationMatrix", matrix(quad.matrix)},
                              {"visible", quad.visible}}});
    }

    /// Most parts stand still in most frames: a matrix met before becomes a reference.
    Value matrix(const Matrix& m) {
        // The six numbers must match exactly. A part that rests for 100 frames yields one object,
        // and its quads all hold the same value.
        const auto [entry, isNew] = _matrices.try_emplace({m.a, m.b, m.c, m.d, m.tx, m.ty});
        if (isNew)
            entry->second = object(_matrixTraits, {m.a, m.b, m.c, m.d, m.tx, m.ty});
        return entry->second;
    }

    Value object(const amf3::Traits& traits, std::vector<Value> members) {
        return _heap.add(amf3::Object{&traits, std::move(members)});
    }

    // The objects keep pointers to these traits. The order of the names must match the order in
    // which `object` is given the members.
    const amf3::Traits _animTraits{"AnimData", {"frameData", "eventData"}};
    const amf3::Traits _frameTraits{"QuadVector", {"data", "bones"}};
    const amf3::Traits _boneTraits{"Bone", {"matrix", "width", "height"}};
    const amf3::Traits _matrixTraits{"Matrix", {"a", "b", "c", "d", "tx", "ty"}};
    amf3::Heap _heap;
    std::map<std::array<double, 6>, Value> _matrices;
};

}  // namespace

SheetData SheetStream::read(ByteView stream, const BatchFactory& factory) {
    ByteReader input(stream);
    // The fields read below look into this heap, so it has to outlast `readAnimations`; the
    // finished sheet holds copies of its texts.
    amf3::Heap heap;
    SheetData sheet;
    sheet.name = Field("name", amf3::read(input, heap)).text();
    sheet.fps = input.readI32();
    // Durations are frame counts divided by this rate, so zero must not get through.
    if (sheet.fps <= 0)
        throw DecodeError("the frame rate is not positive");
    sheet.animations =
        SheetReader(factory, sheet.name).readAnimations({"animations", amf3::read(input, heap)});
    return sheet;
}

void SheetStream::write(Bytes& output, const SheetData& sheet) {
    ByteWriter writer(output);
    amf3::write(writer, sheet.name);
    writer.writeI32(sheet.fps);
    // Declared outside the call below, so that the heap lasts until the encoding is done.
    SheetWriter values;
    amf3::write(writer, values.animations(sheet));
}

}  // namespace game
