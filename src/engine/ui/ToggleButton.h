#pragma once

#include "engine/ui/Button.h"

namespace engine::ui {

/// A button that each press switches on or off, before `triggered` is emitted.
class ToggleButton : public Button {
public:
    using Button::Button;

    bool isSelected() const { return _selected; }
    /// Emits nothing.
    void setSelected(bool selected) { _selected = selected; }

    const ButtonSkins& skins() const override;
    void setSelectedSkins(ButtonSkins skins) { _selectedSkins = std::move(skins); }

protected:
    void trigger() override;

private:
    std::optional<ButtonSkins> _selectedSkins;
    bool _selected = false;
};

}  // namespace engine::ui
