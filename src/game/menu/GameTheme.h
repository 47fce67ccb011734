#pragma once

#include <memory>
#include <string_view>

#include "engine/display/TextFormat.h"
#include "engine/display/Texture.h"
#include "engine/ui/Skin.h"

namespace engine {
class TextureAtlas;
}

namespace game {

/// The look of all menus: fills the UI kit's theme with styles cut from the menu atlas.
class GameTheme {
public:
    /// At which skins and font sizes are drawn.
    static constexpr double SCALE = 0.272727272727;
    static constexpr engine::Color DEFAULT_TEXT_COLOR = 0xFFFFFF;
    static constexpr engine::Color LIGHT_TEXT_COLOR = 0xE5E5E5;
    static constexpr engine::Color RED_TEXT_COLOR = 0xFF0000;

    // --- For `ui::Container` ---
    static constexpr const char* PANEL_NO_BACKGROUND = "panel-no-background";  ///< also for `ui::List`
    static constexpr const char* PANEL_WITH_BACKGROUND = "panel-with-background";
    static constexpr const char* PANEL_WITH_HEX_BACKGROUND = "panel-with-hex-background";
    static constexpr const char* PANEL_WITH_DARK_HEX_BACKGROUND = "panel-with-dark-hex-background";
    static constexpr const char* PANEL_WITH_SYSTEM_BACKGROUND = "panel-with-system-background";
    static constexpr const char* PANELSCREEN_WITH_BACKGROUND = "panel-screen-with-background";
    static constexpr const char* TITLE_PANEL = "ScrollContainer-title";
    static constexpr const char* SCROLL_ITEM_TOP = "scroll-item-top";
    static constexpr const char* SCROLL_ITEM_MIDDLE = "scroll-item-middle";
    static constexpr const char* SCROLL_ITEM_BOTTOM = "scroll-item-bottom";
    static constexpr const char* SCROLL_TITLE_ITEM_TOP = "scroll-title-item-top";
    static constexpr const char* SCROLL_TITLE_ITEM_MIDDLE = "scroll-title-item-middle";

    // --- For `ui::Label` ---
    static constexpr const char* LABLE_LARGE_FONT = "label-large-font";
    static constexpr const char* LABLE_TUTORIAL_FONT = "label-tutorial-font";
    static constexpr const char* LABEL_SMALL_RED_FONT = "label-small-red-font";
    static constexpr const char* LABEL_SMALL_BOLD_FONT = "label-small-bold-font";
    static constexpr const char* TIMER_LABEL = "timer-label";

    // --- For `BrakkoButton`; the last two also for `ui::Button` ---
    static constexpr const char* BUTTON_MIDDLE = "button-middle-skin";
    static constexpr const char* BUTTON_GREEN_MIDDLE = "button-middle-green-skin";
    static constexpr const char* RED_MIDDLE_BUTTON = "red-middle-button";
    static constexpr const char* BUY_BUTTON = "buy-button";
    static const char* const BACK_BUTTON;
    static const char* const FORWARD_BUTTON;

    // --- For `ui::ToggleButton` ---
    static constexpr const char* SOUND_BUTTON = "sound-button";

    /// A picture of the game's menu atlas. One that it lacks is logged, and null.
    static engine::TexturePtr texture(std::string_view name);
    /// That picture as the hero chosen in the garage appears in it: `name`@hero (`HeroPictures`).
    static engine::TexturePtr heroTexture(std::string_view name);

    explicit GameTheme(std::shared_ptr<const engine::TextureAtlas> atlas);

    const engine::TextureAtlas& getAtlas() const { return *_atlas; }

    /// Of every label of the style `TIMER_LABEL`, present and future.
    void setTimerColor(engine::Color color) { _timerFormat->color = color; }

private:
    void addLabelStyles();
    void addPanelStyles() const;
    void addButtonStyles() const;
    void addSoundButtonStyle() const;
    engine::ui::Skin createScreenBackground() const;
    engine::TexturePtr find(std::string_view name) const;

    std::shared_ptr<const engine::TextureAtlas> _atlas;
    std::shared_ptr<engine::TextFormat> _timerFormat;
};

}  // namespace game
