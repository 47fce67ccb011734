#pragma once

#include "engine/runtime/Record.h"
#include "engine/runtime/Signal.h"
#include "game/core/FolderJsonLoader.h"

namespace game {

/// Named groups of level objects.
class Macro {
public:
    static void init();
    /// The same, and in folder mode `done` is called once the files are read, unless the subscription has
    /// ended by then. In one-file mode it is done at once and does not call `done`.
    static engine::Subscription init(std::function<void()> done);
    static Macro& get();

    /// Its "objects" are placed in pixels, y downwards. Absent for an unknown name.
    engine::Record getMacroByName(std::string_view name) const { return _macroObjects[name]; }

private:
    void read();

    engine::Record _macroObjects;
    FolderJsonLoader _folder;
    engine::Signal<> _loaded;
};

}  // namespace game
