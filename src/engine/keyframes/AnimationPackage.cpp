/*
 * Unpacks a zipped animation into its description and its atlas pages, each page being an XML
 * entry with a picture. Entries are looked up by name, so their order in the archive does not
 * matter, and a missing one ends in a `DataError`.
 */
#include "engine/keyframes/AnimationPackage.h"

#include "engine/codec/Zip.h"
#include "engine/keyframes/Field.h"

#include <algorithm>

namespace engine {
namespace {

/// Takes the bytes out of the entry, for a page's picture is large.
Bytes takeEntry(std::vector<ZipEntry>& entries, const std::string& name) {
    const auto entry = std::ranges::find(entries, name, &ZipEntry::name);
    if (entry == entries.end())
        throw DataError("the package has no " + name);
    // The entry stays in the list without its bytes: it can still be found by name, but must be
    // taken only once.
    return std::move(entry->data);
}

}  // namespace

AnimationPackage AnimationPackage::unpack(ByteView file) {
    std::vector<ZipEntry> entries = readZip(file);
    AnimationPackage package;
    package.description = parseDescription(asText(takeEntry(entries, DESCRIPTION_ENTRY)));
    // Page 0 is required, so without it `takeEntry` throws. Later pages end at the first gap: of
    // 0, 1 and 3, only 0 and 1 are read.
    for (std::size_t page = 0; page == 0 || findEntry(entries, pageEntry(page, ".xml")); ++page) {
        // Reached only if a further page exists, so exactly `MAX_PAGES` pages are accepted.
        if (page == MAX_PAGES)
            throw DataError("the package has too many atlas pages");
        // With both pictures present the ".atf" one wins; with neither, the error names the
        // ".png".
        const bool isCompressed = findEntry(entries, pageEntry(page, ".atf")) != nullptr;
        package.pages.push_back(
            {AtlasDescription::parseXml(asText(takeEntry(entries, pageEntry(page, ".xml")))),
             takeEntry(entries, pageEntry(page, isCompressed ? ".atf" : ".png")), isCompressed});
    }
    return package;
}

}  // namespace engine
