#include "engine/keyframes/AnimationPackage.h"

#include "engine/codec/Zip.h"
#include "engine/keyframes/Field.h"

namespace engine {
namespace {

const Bytes& requireEntry(const std::vector<ZipEntry>& entries, const std::string& name) {
    const ZipEntry* entry = findEntry(entries, name);
    if (!entry)
        throw DataError("the package has no " + name);
    return entry->data;
}

}  // namespace

AnimationPackage AnimationPackage::unpack(ByteView file) {
    const std::vector<ZipEntry> entries = readZip(file);
    AnimationPackage package;
    package.description = parseDescription(asText(requireEntry(entries, DESCRIPTION_ENTRY)));
    for (std::size_t page = 0; page == 0 || findEntry(entries, pageEntry(page, ".xml")); ++page) {
        if (page == MAX_PAGES)
            throw DataError("the package has too many atlas pages");
        package.pages.push_back(
            {AtlasDescription::parseXml(asText(requireEntry(entries, pageEntry(page, ".xml")))),
             requireEntry(entries, pageEntry(page, ".png"))});
    }
    return package;
}

}  // namespace engine
