/*
 * Registers the named styles of the menus with the UI kit's shared theme. The constructor stores
 * the atlas and then adds label, panel and button styles, most panels and buttons coming from the
 * tables below, whose pictures `cut` turns into skins. Members look pictures up in their own
 * atlas, while the static lookups go through the theme that `Main` holds. The timer's text format
 * stays shared with its labels, so its colour can change later.
 */
#include "game/menu/GameTheme.h"

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/display/TextureAtlas.h"
#include "engine/runtime/Logger.h"
#include "engine/ui/Container.h"
#include "engine/ui/Label.h"
#include "engine/ui/List.h"
#include "engine/ui/Theme.h"
#include "engine/ui/ToggleButton.h"
#include "game/core/HeroPictures.h"
#include "game/core/Main.h"
#include "game/menu/components/BrakkoButton.h"

using namespace engine;
using namespace engine::ui;

namespace game {

// These are the kit's own names. They are const but not constexpr, so the constexpr table of
// buttons has to use the `Theme` constants directly.
const char* const GameTheme::BACK_BUTTON = Theme::BACK_BUTTON;
const char* const GameTheme::FORWARD_BUTTON = Theme::FORWARD_BUTTON;

namespace {

constexpr Logger logger{"GameTheme"};

constexpr double S = GameTheme::SCALE;
constexpr Color TUTORIAL_TEXT_COLOR = 0xFFFFFF;
constexpr double BUTTON_PADDING = 12;
/// Added at the end of a button that has the larger cut.
constexpr double INNER_MARGIN = 28 * S;

/// The fixed left part and the stretching middle of a picture. Without a middle it stretches as a whole.
struct Slices {
    double left = 0;
    double middle = 0;
};

struct PanelStyle {
    const char* name;
    const char* picture;
    Slices slices;
};

// Panels that differ only in name, picture and cut. Those that need another kind of skin are added
// one by one in `addPanelStyles`.
constexpr PanelStyle PANEL_STYLES[] = {
    {GameTheme::PANEL_WITH_BACKGROUND, "band_top", {10, 10}},
    {GameTheme::PANEL_WITH_HEX_BACKGROUND, "band_lower", {30, 10}},
    {GameTheme::PANEL_WITH_DARK_HEX_BACKGROUND, "counter_lower", {28, 10}},
    {GameTheme::SCROLL_ITEM_TOP, "layout_top", {230, 36}},
    {GameTheme::SCROLL_ITEM_MIDDLE, "layout_middle", {230, 36}},
    {GameTheme::SCROLL_ITEM_BOTTOM, "layout_bottom", {230, 36}},
    {GameTheme::SCROLL_TITLE_ITEM_TOP, "layout_top_name", {230, 36}},
    {GameTheme::SCROLL_TITLE_ITEM_MIDDLE, "layout_name", {230, 36}},
};

// The margins come on top of `BUTTON_PADDING`. By default the left padding is 12 + 28 * 0.2727,
// about 19.6, and the right one 12.
struct ButtonStyle {
    const char* name;
    const char* up;
    const char* down;
    const char* disabled;
    Slices slices;
    double marginLeft = INNER_MARGIN;
    double marginRight = 0;
    // Also registers the style for the kit's plain `Button`, not just for `BrakkoButton`.
    bool forStockButtons = false;
};

constexpr ButtonStyle BUTTON_STYLES[] = {
    {GameTheme::BUTTON_MIDDLE, "button_middle", "button_middle_tap", "button_middle_tap", {95, 6}},
    {GameTheme::BUTTON_GREEN_MIDDLE, "green_button", "green_button_tap", "green_button_tap", {95, 6}},
    {GameTheme::RED_MIDDLE_BUTTON,
     "button_middle_red",
     "button_middle_red_tap",
     "button_middle_red",
     {95, 5}},
    {GameTheme::BUY_BUTTON, "button_buy", "button_buy_tap", "button_buy", {}},
    {Theme::BACK_BUTTON,
     "button_left",
     "button_left_tap",
     "button_left_disabled",
     {96, 5},
     BUTTON_PADDING + INNER_MARGIN,
     0,
     true},
    {Theme::FORWARD_BUTTON,
     "button_right",
     "button_right_tap",
     "button_right_disabled",
     {20, 5},
     0,
     BUTTON_PADDING + INNER_MARGIN,
     true},
};

Skin cut(const TexturePtr& picture, Slices slices) {
    // Slices given as `{}` have a middle of 0, which is how the buy button and the sound pictures
    // come to be uncut.
    return slices.middle > 0 ? Skin::threeSlice(picture, slices.left, slices.middle, S)
                             : Skin::picture(picture, S);
}

void addBackgroundStyle(const char* name, const Skin& skin) {
    // The skin is captured by value, since callers pass a temporary.
    Theme::get().addStyle<Container>(name, [skin](Control& panel) { panel.setBackground(skin); });
}

// Hands the same format object to each label of the style. Whoever keeps the returned pointer can
// restyle them through it.
std::shared_ptr<TextFormat> addLabelStyle(const char* name, const TextFormat& format) {
    auto shared = std::make_shared<TextFormat>(format);
    Theme::get().addStyle<Label>(name, [shared](Label& label) { label.shareFormat(shared); });
    return shared;
}

}  // namespace

TexturePtr GameTheme::texture(std::string_view name) {
    return Main::getInst().gameTheme().find(name);
}

TexturePtr GameTheme::heroTexture(std::string_view name) {
    const TextureAtlas& atlas = Main::getInst().gameTheme().getAtlas();
    // The test asks the atlas directly, so probing for a name that does not exist logs nothing.
    // Only the name finally chosen goes through `texture`, which reports a miss.
    return texture(HeroPictures::nameOf(
        name, [&](const std::string& picture) { return atlas.getTexture(picture) != nullptr; }));
}

// The atlas has to be in place before the styles are added, because `find` reads it for their
// skins.
GameTheme::GameTheme(std::shared_ptr<const TextureAtlas> atlas) : _atlas(std::move(atlas)) {
    addLabelStyles();
    addPanelStyles();
    addButtonStyles();
    addSoundButtonStyle();
    Theme::get().stock.scrollThumb = Skin::uprightThreeSlice(find("button_vertical"), 95, 6, S);
}

void GameTheme::addLabelStyles() {
    Theme::Stock& stock = Theme::get().stock;
    // Font sizes are scaled like the skins: 96 * S is about 26.2, and the 160 of the large font
    // about 43.6.
    stock.label = {.font = "AgencyRegular", .size = 96 * S, .color = LIGHT_TEXT_COLOR};
    stock.buttonLabel = {
        .font = "AgencyBold", .size = 96 * S, .color = DEFAULT_TEXT_COLOR, .bold = true, .letterSpacing = 2};

    const TextFormat smallBold{.font = "AgencyBold", .size = 96 * S, .color = LIGHT_TEXT_COLOR};
    addLabelStyle(LABEL_SMALL_BOLD_FONT, smallBold);
    // Looks like the small bold style but has a format object of its own, so `setTimerColor`
    // leaves the small bold labels alone.
    _timerFormat = addLabelStyle(TIMER_LABEL, smallBold);
    addLabelStyle(LABEL_SMALL_RED_FONT, {.font = "AgencyRegular", .size = 96 * S, .color = RED_TEXT_COLOR});
    addLabelStyle(LABLE_LARGE_FONT,
                  {.font = "AgencyBold", .size = 160 * S, .color = LIGHT_TEXT_COLOR, .letterSpacing = 2});
    addLabelStyle(LABLE_TUTORIAL_FONT,
                  {.font = "AgencyBold", .size = 140 * S, .color = TUTORIAL_TEXT_COLOR, .letterSpacing = 2});
}

void GameTheme::addPanelStyles() const {
    for (const PanelStyle& style : PANEL_STYLES)
        addBackgroundStyle(style.name, cut(find(style.picture), style.slices));
    // Drawn at four times the usual scale, about 1.09; the header picture below gets no scale at
    // all.
    addBackgroundStyle(PANEL_WITH_SYSTEM_BACKGROUND,
                       Skin::nineSlice(find("popup_background"), {50, 100, 30, 5}, 4 * S));
    addBackgroundStyle(TITLE_PANEL, Skin::picture(find("header")));
    addBackgroundStyle(PANELSCREEN_WITH_BACKGROUND, createScreenBackground());
    // An empty skin takes the background away. `List` is named as well, so that lists can use the
    // style too.
    Theme::get().addStyle<Container, List>(PANEL_NO_BACKGROUND,
                                           [](Control& panel) { panel.setBackground({}); });
}

void GameTheme::addButtonStyles() const {
    for (const ButtonStyle& style : BUTTON_STYLES) {
        const ButtonSkins skins{cut(find(style.up), style.slices), cut(find(style.down), style.slices),
                                cut(find(style.disabled), style.slices)};
        // `style` may be captured by reference because the table has static storage and outlives
        // the registered function. The skins are local to this round of the loop and are copied.
        const auto apply = [skins, &style](Button& button) {
            button.setSkins(skins);
            button.setPadding(BUTTON_PADDING + style.marginLeft, BUTTON_PADDING + style.marginRight);
        };
        Theme::get().addStyle<BrakkoButton>(style.name, apply);
        if (style.forStockButtons)
            Theme::get().addStyle<Button>(style.name, apply);
    }
}

void GameTheme::addSoundButtonStyle() const {
    const ButtonSkins off{cut(find("sound_off"), {}), cut(find("sound_off_tap"), {})};
    const ButtonSkins on{cut(find("sound_on"), {}), cut(find("sound_on_tap"), {})};
    Theme::get().addStyle<ToggleButton>(SOUND_BUTTON, [off, on](ToggleButton& button) {
        // The plain state shows "off" and the selected one "on", so a selected button means that
        // sound is on.
        button.setSkins(off);
        button.setSelectedSkins(on);
        // 88 * S comes to 24.
        button.setMinTouchSize({88 * S, 88 * S});
    });
}

Skin GameTheme::createScreenBackground() const {
    // The size is read once, while the theme is being built, and fixes the quad, the picture's
    // place and the clipping.
    const Size stage = Stage::get().stageSize();
    const auto background = std::make_shared<Sprite>();
    background->add<Quad>(stage.width, stage.height, BLACK)->alpha = 0;
    const auto picture = background->add<Image>(find("UI_background"));
    // Centres the picture vertically: one of height 640 on a stage of 540 starts at -50, and the
    // clipping cuts off 50 at the top and at the bottom.
    picture->setY((stage.height - picture->height()) / 2);
    background->clipRect = Rect{0, 0, stage.width, stage.height};
    return Skin::object(background);
}

TexturePtr GameTheme::find(std::string_view name) const {
    TexturePtr picture = _atlas->getTexture(name);
    // A miss is only logged. The null goes on to the caller, so each user of a picture has to
    // reckon with it.
    if (!picture)
        logger.error("The menu atlas has no picture \"{0}\"", name);
    return picture;
}

}  // namespace game
