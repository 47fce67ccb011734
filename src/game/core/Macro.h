#pragma once

#include "engine/runtime/Record.h"
#include "game/core/FolderJsonLoader.h"

namespace game {

/// Named groups of level objects.
class Macro {
public:
    /// In one-file mode it is done at once and does not call `done`.
    static void init(std::function<void()> done = {});
    static Macro& get();

    /// Its "objects" are placed in pixels, y downwards. Absent for an unknown name.
    engine::Record getMacroByName(std::string_view name) const { return _macroObjects[name]; }

private:
    engine::Record _macroObjects;
    FolderJsonLoader _folder;
};

}  // namespace game
