/*
 * Keeps an on-off state that each trigger flips and that picks the skins.
 */
#include "engine/ui/ToggleButton.h"

namespace engine::ui {

// Without skins for the selected state, both states look alike.
const ButtonSkins& ToggleButton::skins() const {
    return _selected && _selectedSkins ? *_selectedSkins : Button::skins();
}

void ToggleButton::trigger() {
    _selected = !_selected;
    Button::trigger();
}

}  // namespace engine::ui
