#include "engine/keyframes/PartTable.h"

#include "engine/keyframes/Field.h"

namespace engine {

PartTable::PartTable(const Field& available) {
    for (const Field& part : available.members())
        _available[part.key()].origin = part.point();
}

int PartTable::use(std::string_view name, const Field& place) {
    if (name == "-")
        return NO_PART;
    auto found = _available.find(name);
    if (found == _available.end())
        place.fail("there is no part \"" + std::string(name) + "\"");
    Entry& entry = found->second;
    if (entry.index == NO_PART) {
        entry.index = static_cast<int>(_used.size());
        _used.push_back({found->first, entry.origin});
    }
    return entry.index;
}

}  // namespace engine
