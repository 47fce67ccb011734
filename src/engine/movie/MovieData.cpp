/*
 * Turns a movie's description into a flat list of timelines, the symbols first and the root last.
 * It works in passes: the constructor reads the frames, labels and stops of every timeline before
 * any children, so a child can use a symbol that is described later and have its start frame
 * checked against that symbol's length. The parts that the children use are gathered on the way.
 * Last, the tree is walked from the root to bound its depth and size.
 */
#include "engine/movie/MovieData.h"

#include <algorithm>
#include <array>

#include "engine/keyframes/Field.h"

namespace engine {
namespace {

constexpr int MAX_FRAMES = 20000;
constexpr int MAX_DEPTH = 16;
/// Counted with every use of a symbol, so that a small file cannot ask for a huge tree.
constexpr int MAX_OBJECTS = 20000;

// The first entry is the default when a text names no font, as "left" is for the alignment.
constexpr std::array<std::string_view, 3> FONTS{"AgencyBold", "AgencyRegular", "Title"};
/// In the order of HAlign.
constexpr std::array<std::string_view, 3> ALIGNMENTS{"left", "center", "right"};

TimelineText readText(const Field& field) {
    field.allowOnly({"rect", "font", "size", "color", "align", "text"});
    TimelineText text{.rect = field["rect"].rect(),
                      .font = field.textOr("font", FONTS[0]),
                      .size = field["size"].number(1, 500),
                      .text = field.textOr("text", "")};
    if (std::ranges::count(FONTS, text.font) == 0)
        field["font"].fail("must be AgencyBold, AgencyRegular or Title");
    if (auto color = field.find("color"))
        text.color = color->color();
    auto align = std::ranges::find(ALIGNMENTS, field.textOr("align", ALIGNMENTS[0]));
    if (align == ALIGNMENTS.end())
        field["align"].fail("must be left, center or right");
    // The position in ALIGNMENTS becomes the enum's value, so "center" at index 1 is the HAlign
    // numbered 1.
    text.align = static_cast<HAlign>(align - ALIGNMENTS.begin());
    return text;
}

Timeline readFrames(const Field& field) {
    field.allowOnly({"frames", "labels", "stops", "clip", "children"});
    Timeline timeline{.symbolName = field.key()};
    // Read before the labels and stops, which must lie within this count. Without "frames" the
    // timeline has one frame, so a label on frame 2 is refused.
    if (auto frames = field.find("frames"))
        timeline.frames = frames->integer(1, MAX_FRAMES);
    for (const Field& label : field.membersOf("labels"))
        timeline.labels.push_back({label.key(), label.integer(1, timeline.frames)});
    // Stable, so labels on the same frame stay in the order in which they were read.
    std::ranges::stable_sort(timeline.labels, {}, &FrameLabel::frame);
    for (const Field& stop : field.itemsOf("stops"))
        timeline.stops.push_back(stop.integer(1, timeline.frames));
    if (auto clip = field.find("clip"))
        timeline.clip = clip->rect();
    return timeline;
}

}  // namespace

MovieData::MovieData(const Field& description) {
    std::vector<Field> fields = description.membersOf("symbols");
    // The root goes last because root() takes the last timeline and readSymbolUse() leaves it out
    // of its search.
    fields.push_back(description["root"]);
    for (const Field& field : fields)
        _timelines.push_back(readFrames(field));
    // readFrames() has put the field's key here, but a root's symbol name must be empty.
    _timelines.back().symbolName.clear();

    PartTable parts(description["parts"]);
    for (std::size_t i = 0; i < fields.size(); ++i)
        readChildren(_timelines[i], fields[i], parts);
    // Complete only now, as each child read above may add to the table.
    _parts = parts.used();

    int objects = 0;
    // Whatever child breaks a limit, the error is placed at the root's field.
    checkSize(root(), 0, objects, fields.back());
}

void MovieData::readChildren(Timeline& timeline, const Field& field, PartTable& parts) const {
    for (const Field& item : field.itemsOf("children")) {
        TimelineChild& child = timeline.children.emplace_back();
        child.read(item, parts, {"symbol", "frame", "text", "from", "to", "tracks"});
        auto from = item.find("from");
        auto to = item.find("to");
        child.from = from ? from->integer(1, timeline.frames) : 1;
        // May lie past the timeline's end: in one of 10 frames, a child from 4 to 25 is accepted
        // and is there on frames 4 to 10. It may not come before "from".
        child.to = to ? to->integer(child.from, MAX_FRAMES) : timeline.frames;
        readSymbolUse(child, item);
        if (auto text = item.find("text"))
            child.text = readText(*text);

        auto tracks = item.find("tracks");
        if (tracks)
            child.motion = Motion(*tracks, Period{1, static_cast<double>(timeline.frames)}, parts);
        // Adds up how many kinds of content the child has; a part together with a text gives 2 and
        // fails, none at all passes. This has to follow the reading of the motion, since
        // showsParts() also asks whether the tracks change the part.
        if (child.showsParts() + (child.symbol != TimelineChild::NO_SYMBOL) + !!child.text + !!child.marker >
            1)
            item.fail("may be only one of part, symbol, text and rect");
    }
}

void MovieData::readSymbolUse(TimelineChild& child, const Field& field) const {
    auto name = field.find("symbol");
    if (!name)
        return;
    // Stops short of the root, so no child can be an instance of the whole movie.
    auto symbolsEnd = _timelines.end() - 1;
    auto symbol = std::ranges::find(_timelines.begin(), symbolsEnd, name->text(), &Timeline::symbolName);
    if (symbol == symbolsEnd)
        name->fail("there is no symbol \"" + name->text() + "\"");
    child.symbol = static_cast<int>(symbol - _timelines.begin());
    if (auto frame = field.find("frame"))
        child.startFrame = frame->integer(1, symbol->frames);
}

// The depth belongs to one branch, while the object count is shared by the whole walk. If the root
// holds a symbol of 3 children twice, that makes 2 + 2 * 3 = 8 objects. A symbol within itself
// would recurse without end, but is refused once it is more than MAX_DEPTH levels below the root.
void MovieData::checkSize(const Timeline& timeline, int depth, int& objects, const Field& place) const {
    if (depth > MAX_DEPTH)
        place.fail("the symbol \"" + timeline.symbolName + "\" contains itself or is nested too deeply");
    for (const TimelineChild& child : timeline.children) {
        if (++objects > MAX_OBJECTS)
            place.fail("holds too many objects");
        if (child.symbol != TimelineChild::NO_SYMBOL)
            checkSize(symbolOf(child), depth + 1, objects, place);
    }
}

}  // namespace engine
