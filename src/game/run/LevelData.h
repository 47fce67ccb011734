#pragma once

#include "engine/runtime/Record.h"
#include "game/core/CachedAnimLoader.h"
#include "game/shared/JsonFile.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// A level file or free-run module, unpacked: macros expanded, bad entries logged and left out, the rest in
/// streaming order. The records are shared and never change, so a copy is cheap and as good as new.
class LevelData {
public:
    struct Entry {
        std::string type() const { return engine::Record(*record).text("type", ""); }

        JsonDocument record;
        double x = 0;      ///< of the left edge, in cells
        double y = 0;      ///< of the top edge, in cells above the stage's bottom
        double width = 0;  ///< in pixels; 0 when it is the preset's
        int z = 0;
        bool inited = false;  ///< placed already, or never to be
    };

    LevelData() = default;
    /// A level of the campaign from the file `path`. An entry that breaks the data contract is logged and
    /// left out; a level that breaks it otherwise throws `DataError` with the place and the cause.
    static LevelData unpackLevel(engine::Record record, std::string_view path);
    /// The same for the free-run module `name` of the parameters.
    static LevelData unpackModule(engine::Record record, std::string_view name);

    /// Adds the animation files that its objects and their drops need, and those that every run needs.
    void calcAnimCountForDict(AnimCounts& counts) const;
    int calcObjects(std::string_view taskName) const;
    int getBoosterCount() const;
    /// In stage pixels.
    double heroStartY() const;

    std::vector<Entry> entries;
    /// What destructible objects leave behind, once for each of them.
    std::vector<JsonDocument> drops;
    double length = 0;  ///< in pixels: to the first exit, or else to the furthest right edge
    double startY = 3;  ///< in cells above the stage's bottom
    double heroSpeedMult = 1;
    std::string background;
    bool buy4energy = false;
    bool section = false;

private:
    struct Origin;
    static LevelData unpack(engine::Record record, const Origin& origin);

    template <class Visitor>
    void forEachRecord(Visitor visit) const;
};

}  // namespace game
