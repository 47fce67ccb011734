#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Geometry.h"

namespace engine {

class Field;

/// A picture of a rig or movie.
struct Part {
    std::string name;
    /// Where the picture's top left corner lies in the drawing.
    Point origin;
};

inline constexpr int NO_PART = -1;

/// Numbers the parts in the order in which a description first uses them.
class PartTable {
public:
    /// `available` maps each part's name to its origin.
    explicit PartTable(const Field& available);

    /// The index into `used()`, NO_PART for "-". An unknown name is a mistake at `place`.
    int use(std::string_view name, const Field& place);
    const std::vector<Part>& used() const { return _used; }

private:
    struct Entry {
        Point origin;
        int index = NO_PART;
    };

    std::map<std::string, Entry, std::less<>> _available;
    std::vector<Part> _used;
};

}  // namespace engine
