#pragma once

#include "engine/runtime/Record.h"
#include "game/core/FolderJsonLoader.h"

namespace game {

/// What level objects are made from, by object type and preset name.
class Presets {
public:
    static Presets& presets();

    /// In one-file mode it is done at once and calls neither callback.
    void loadPresets(std::function<void()> done = {}, std::function<void()> failed = {});

    /// `getAllPresets()[type][name]` is absent for an unknown type or name.
    engine::Record getAllPresets() const { return _presetDict; }

private:
    engine::Record _presetDict;
    FolderJsonLoader _folder;
};

}  // namespace game
