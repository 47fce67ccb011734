#pragma once

#include <list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "bake/picture/SvgGroup.h"
#include "bake/source/Sources.h"

namespace bake {

/// An SVG source together with the files that it includes.
class SvgFile {
public:
    /// Throws SourceError, as does `extract`.
    SvgFile(const fs::path& file, Sources& sources);

    const fs::path& path() const { return _documents.front().path; }
    /// Of the top-level groups, in the file's order.
    const std::vector<std::string>& names() const { return _names; }

    /// One group with just the definitions that it needs, so that drawing it takes no time for the rest.
    SvgGroup extract(const std::string& name) const;

    /// From now on the elements of that file stand for their namesakes of every other, this file's own
    /// included: so the same group can be drawn with another hero's parts.
    void putInFront(const fs::path& file, Sources& sources);

private:
    struct Document {
        std::string placeOf(std::ptrdiff_t offset) const;
        [[noreturn]] void fail(pugi::xml_node node, const std::string& cause) const;

        fs::path path;
        std::string text;
        pugi::xml_document xml;
    };
    struct Element {
        const Document* document;
        pugi::xml_node node;
    };

    void load(const fs::path& file, Sources& sources);
    void index(const Document& document, bool wins = false);
    void listGroups();
    void collectNeeded(const Element& user, std::vector<Element>& needed) const;
    void readGeometry(const Element& group, SvgGroup& result) const;

    /// The file itself first. Of two elements with one id, that of the earlier document counts.
    std::list<Document> _documents;
    std::map<std::string, Element, std::less<>> _elements;
    /// The file's own last, so that they win.
    std::list<Element> _styles;
    std::vector<std::string> _names;
};

}  // namespace bake
