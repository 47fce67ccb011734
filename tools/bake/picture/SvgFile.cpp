/*
 * Loads an SVG with its includes and the shared style file, then cuts single groups out of them as
 * self-contained markup. Loading parses each document once and enters its ids and styles in common
 * indexes, where the order of loading decides which of two namesakes counts. extract() starts from
 * a group and all styles, follows references until nothing new turns up, and writes the result as
 * definitions followed by the group. Elements point into the documents, which live in a list
 * because its items never move.
 */
#include "bake/picture/SvgFile.h"

#include <algorithm>
#include <sstream>

#include <fmt/format.h>

#include "bake/source/SourceError.h"
#include "engine/keyframes/Field.h"

using namespace engine;

namespace bake {
namespace {

/// The root's attributes that say where it is shown; each picture gets its own.
constexpr std::string_view VIEWPORT_ATTRIBUTES[] = {
    "x", "y", "width", "height", "viewBox", "preserveAspectRatio", "xmlns", "xmlns:xlink"};

template <class Visit>
void forEachNode(pugi::xml_node node, const Visit& visit) {
    visit(node);
    for (pugi::xml_node child : node.children())
        forEachNode(child, visit);
}

// Commas count as spaces, so "0,0 32,16" gives four words.
std::vector<std::string> wordsOf(std::string text) {
    std::ranges::replace(text, ',', ' ');
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// Accepts url(#glow) as well as quoted forms such as url('#glow'), and skips targets that do not
// start with #. Without a closing character the id runs to the end of the text, as substr clips
// the length.
void appendUrlTargets(std::string_view text, std::vector<std::string>& ids) {
    for (std::size_t at = text.find("url("); at != text.npos; at = text.find("url(", at + 1)) {
        std::size_t start = text.find_first_not_of("\"' ", at + 4);
        if (start != text.npos && text[start] == '#')
            ids.emplace_back(text.substr(start + 1, text.find_first_of("\"' )", start) - start - 1));
    }
}

// Looks at the node's own text too, since CSS inside a <style> is a text node. The suffix test
// covers both href and xlink:href. An id may occur twice in the result; collectNeeded drops
// repeats.
std::vector<std::string> referencesOf(pugi::xml_node node) {
    std::vector<std::string> ids;
    appendUrlTargets(node.value(), ids);
    for (pugi::xml_attribute attribute : node.attributes()) {
        std::string_view value = attribute.value();
        if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#'))
            ids.emplace_back(value.substr(1));
        appendUrlTargets(value, ids);
    }
    return ids;
}

// Prints the remaining attributes on a scratch <g>, so that pugixml does the escaping, then cuts
// off the "<g" and "/>". For <g fill="red"/>, 15 characters, that leaves the 11 of ` fill="red"`,
// with the leading space that separates it from what comes before.
std::string inheritedAttributes(pugi::xml_node root) {
    pugi::xml_document scratch;
    pugi::xml_node copy = scratch.append_child("g");
    for (pugi::xml_attribute attribute : root.attributes()) {
        if (std::ranges::count(VIEWPORT_ATTRIBUTES, attribute.name()) == 0)
            copy.append_copy(attribute);
    }
    std::ostringstream out;
    copy.print(out, "", pugi::format_raw);
    std::string tag = out.str();
    return tag.substr(std::size("<g") - 1, tag.size() - (std::size("<g/>") - 1));
}

}  // namespace

std::string SvgFile::Document::placeOf(std::ptrdiff_t offset) const {
    auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text));
    return fmt::format("line {}", std::count(text.begin(), end, '\n') + 1);
}

void SvgFile::Document::fail(pugi::xml_node node, const std::string& cause) const {
    throw SourceError(path, placeOf(node.offset_debug()) + ": " + cause);
}

SvgFile::SvgFile(const fs::path& file, Sources& sources) {
    load(file, sources);
    // Loaded last, so its ids and styles yield to those of the file and its includes.
    if (fs::path shared = sources.contentDir() / "shared/style.svg"; fs::exists(shared))
        load(shared, sources);
    listGroups();
}

// A document is listed before its includes are read, so files that include each other end here on
// the second visit.
void SvgFile::load(const fs::path& file, Sources& sources) {
    if (std::ranges::count(_documents, file.lexically_normal(), &Document::path) > 0)
        return;
    Document& document = _documents.emplace_back();
    document.path = file.lexically_normal();
    document.text = sources.read(file);
    // Whitespace between elements is kept because extract prints the nodes raw, and dropping it
    // would join words in text.
    pugi::xml_parse_result parsed = document.xml.load_buffer(document.text.data(), document.text.size(),
                                                             pugi::parse_default | pugi::parse_ws_pcdata);
    if (!parsed)
        throw SourceError(file, document.placeOf(parsed.offset) + ": " + parsed.description());
    pugi::xml_node root = document.xml.child("svg");
    if (!root)
        throw SourceError(file, "the root element is not <svg>");
    // Must come before the includes are loaded: the first document to enter an id keeps it.
    index(document);

    for (const std::string& name : wordsOf(root.attribute("data-include").value())) {
        if (!fs::is_regular_file(file.parent_path() / name))
            document.fail(root, "there is no file " + name + " to include");
        load(file.parent_path() / name, sources);
    }
}

// Without `wins`, a known id keeps its element and the styles go in front of those already listed.
// With it, the document's elements replace their namesakes, and the styles are left where loading
// put them.
void SvgFile::index(const Document& document, bool wins) {
    // Fixed before the walk, so the document's styles keep their own order while going ahead of
    // all earlier documents' styles. In CSS the later of two equal rules wins, which favours the
    // file itself.
    auto laterStyles = _styles.begin();
    forEachNode(document.xml, [&](pugi::xml_node node) {
        if (std::string_view(node.name()) == "style" && !wins)
            _styles.insert(laterStyles, {&document, node});
        if (pugi::xml_attribute id = node.attribute("id")) {
            auto [known, isNew] = _elements.try_emplace(id.value(), Element{&document, node});
            if (!isNew && known->second.document == &document && !wins)
                document.fail(node, fmt::format("the id \"{}\" is given twice", id.value()));
            if (wins)
                known->second = Element{&document, node};
        }
    });
}

// Loading does nothing if the document is already there, so the second indexing is what moves its
// ids to the front. Only this document's ids win, not those of its includes.
void SvgFile::putInFront(const fs::path& file, Sources& sources) {
    load(file, sources);
    auto document = std::ranges::find(_documents, file.lexically_normal(), &Document::path);
    index(*document, true);
}

void SvgFile::listGroups() {
    const Document& own = _documents.front();
    for (pugi::xml_node group : own.xml.child("svg").children("g")) {
        if (!group.attribute("id"))
            own.fail(group, "a top-level group needs an id");
        _names.emplace_back(group.attribute("id").value());
    }
}

// `name` must be a known id, normally one from names(); otherwise the map throws
// std::out_of_range.
SvgGroup SvgFile::extract(const std::string& name) const {
    const Element& group = _elements.at(name);
    std::vector<Element> needed(_styles.begin(), _styles.end());
    needed.push_back(group);
    // The list grows during the loop, which therefore also reaches what the definitions need: if a
    // group uses glow and glow uses ramp, both are added. The element is copied because a
    // push_back may move the vector's storage.
    for (std::size_t i = 0; i < needed.size(); ++i)
        collectNeeded(Element(needed[i]), needed);

    std::ostringstream content;
    content << "<defs>";
    for (const Element& element : needed) {
        if (element.node != group.node)
            element.node.print(content, "", pugi::format_raw);
    }
    content << "</defs>";
    group.node.print(content, "", pugi::format_raw);

    SvgGroup result{.file = path(),
                    .place = group.document->placeOf(group.node.offset_debug()),
                    .name = name,
                    .rootAttributes = inheritedAttributes(group.node.parent()),
                    .content = content.str()};
    readGeometry(group, result);
    return result;
}

// Adds what `user` and its descendants refer to, unless it is listed already; that check also ends
// the search when two definitions refer to each other.
void SvgFile::collectNeeded(const Element& user, std::vector<Element>& needed) const {
    bool isStyle = std::string_view(user.node.name()) == "style";
    forEachNode(user.node, [&](pugi::xml_node node) {
        for (const std::string& id : referencesOf(node)) {
            auto found = _elements.find(id);
            if (found == _elements.end() && isStyle)
                continue;  // a shared class may name what only some files define
            if (found == _elements.end())
                user.document->fail(node, fmt::format("nothing has the id \"{}\"", id));
            if (found->second.node == user.node)
                user.document->fail(node, fmt::format("\"{}\" uses itself", id));
            if (std::ranges::count(needed, found->second.node, &Element::node) == 0)
                needed.push_back(found->second);
        }
    });
}

// The root is read before the group, so the group's scale overrides the root's, and with neither
// the default of SvgGroup stays. Text that is no number becomes 0, which the range check rejects.
void SvgFile::readGeometry(const Element& group, SvgGroup& result) const {
    for (pugi::xml_node node : {group.node.parent(), group.node}) {
        if (pugi::xml_attribute scale = node.attribute("data-scale"))
            result.scale = parseNumber(scale.value()).value_or(0);
        if (result.scale < 0.01 || result.scale > 16)
            group.document->fail(node, "data-scale must be a number from 0.01 to 16");
    }
    pugi::xml_attribute frame = group.node.attribute("data-frame");
    if (!frame)
        return;
    std::vector<double> numbers;
    std::vector<std::string> words = wordsOf(frame.value());
    for (const std::string& word : words) {
        if (std::optional<double> number = parseNumber(word))
            numbers.push_back(*number);
    }
    // Both counts are needed: "0 0 8 x" has four words but three numbers, and "0 0 8 8 x" has four
    // numbers but five words.
    if (words.size() != 4 || numbers.size() != 4 || numbers[2] <= 0 || numbers[3] <= 0)
        group.document->fail(group.node, "data-frame must be \"x y width height\"");
    result.frame = Rect{numbers[0], numbers[1], numbers[2], numbers[3]};
}

}  // namespace bake
