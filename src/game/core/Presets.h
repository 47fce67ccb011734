#pragma once

#include "engine/runtime/Record.h"
#include "engine/runtime/Signal.h"
#include "game/core/FolderJsonLoader.h"

namespace game {

/// What level objects are made from, by object type and preset name.
class Presets {
public:
    static Presets& presets();

    void loadPresets();
    /// The same, and in folder mode one of the two is called when the load ends, unless the subscription has
    /// ended by then. In one-file mode it is done at once and calls neither.
    engine::Subscription loadPresets(std::function<void()> done, std::function<void()> failed = {});

    /// `getAllPresets()[type][name]` is absent for an unknown type or name.
    engine::Record getAllPresets() const { return _presetDict; }

private:
    engine::Record _presetDict;
    FolderJsonLoader _folder;
    engine::Signal<bool> _loaded;  ///< whether all was read
};

}  // namespace game
