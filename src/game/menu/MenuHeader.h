#pragma once

#include <string>

#include "engine/ui/Control.h"
#include "game/menu/GameTheme.h"

namespace engine::ui {
class Label;
}

namespace game {

/// The bar across the top of a screen: its title, and the counts of lives, nuts and stars.
class MenuHeader : public engine::ui::Control {
public:
    static constexpr double HEIGHT = 72;

    /// The picture of the menu atlas that every header built from now on has as its title.
    static void setTitleIcon(std::string pictureName);
    /// "3/5".
    static std::string livesText();

    MenuHeader();

    void updateCogLabel(std::string_view text);
    void updateCogStar(std::string_view text);
    /// The colour holds for later headers too.
    void updateLives(std::string_view text, engine::Color color = GameTheme::LIGHT_TEXT_COLOR);
    /// Fills all three from the profile. While a level's tasks are active, the stars are that level's.
    void updateHeader();

private:
    std::shared_ptr<engine::ui::Label> addCounter(int slot, std::string_view icon, const char* style);

    std::shared_ptr<engine::ui::Label> _lives;
    std::shared_ptr<engine::ui::Label> _nuts;
    std::shared_ptr<engine::ui::Label> _stars;
};

}  // namespace game
