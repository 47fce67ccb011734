/*
 * Turns touches into triggers and draws a skin with a caption and perhaps an icon on it. The
 * button follows one touch at a time, from its beginning until it ends or `release` drops it.
 * Changes to label, icon, skins or padding invalidate the button, so that `measureContent` and
 * `draw` run again. Pressing and disabling do not, because `render` picks the skin afresh each
 * time.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Theme.h"

namespace engine::ui {
namespace {

constexpr double PADDING_ABOVE_AND_BELOW = 8;
/// The icon has a square as high as the button, this far from its right edge, and fills at most a share of
/// it.
constexpr double ICON_INSET = 10;
constexpr double ICON_SHARE = 0.6;

}  // namespace

Button::Button(std::string label) : _label(std::move(label)) {
    _subscriptions += touched.connect([this](const Touch& touch) { onTouch(touch); });
    // Off the stage, the end of a held touch might not arrive, and a stale `_touchId` would shut
    // out later touches.
    _subscriptions += removedFromStage.connect([this] { release(); });
}

void Button::setLabel(std::string label) {
    if (label == _label)
        return;
    _label = std::move(label);
    invalidate();
}

TexturePtr Button::defaultIcon() const {
    return _icon ? _icon->texture() : nullptr;
}

// A null icon leaves the picture in place, but `defaultIcon` then returns null and the label gets
// its padding back.
void Button::setDefaultIcon(TexturePtr icon) {
    if (!_icon)
        _icon = add<Picture>();
    _icon->setTexture(std::move(icon));
    invalidate();
}

const ButtonSkins& Button::skins() const {
    return _skins ? *_skins : Theme::get().stock.button;
}

void Button::setSkins(ButtonSkins skins) {
    _skins = std::move(skins);
    invalidate();
}

void Button::setPadding(double left, double right) {
    _paddingLeft = left;
    _paddingRight = right;
    invalidate();
}

void Button::setEnabled(bool enabled) {
    _enabled = enabled;
    // Drops a touch in progress, so that lifting the finger no longer triggers.
    if (!enabled)
        release();
}

void Button::onTriggered(std::function<void()> handler) {
    _subscriptions += triggered.connect(std::move(handler));
}

void Button::trigger() {
    triggered.emit();
}

void Button::onTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Began && _enabled && !_touchId)
        _touchId = touch.id;
    // Also leaves when no touch is held, as an empty optional equals no id.
    if (touch.id != _touchId)
        return;
    // Worked out anew in each phase, so sliding off lifts the button and sliding back presses it
    // again. A claimed touch counts as off it.
    _down = !touch.claimed && touchArea().contains(globalToLocal(touch.position));
    if (touch.phase != TouchPhase::Ended)
        return;
    const bool completed = _down;
    // Clears the state before the listeners run, so they find the button up and ready for another
    // touch; hence the copy in `completed`.
    release();
    if (completed)
        trigger();
}

void Button::release() {
    _touchId.reset();
    _down = false;
}

Rect Button::touchArea() const {
    // Grows evenly around the button: at 30 by 60 with a least size of 44 by 44, the area starts
    // at (-7, 0) and measures 44 by 60.
    const Size reach{std::max(width(), _minTouchSize.width), std::max(height(), _minTouchSize.height)};
    return {(width() - reach.width) / 2, (height() - reach.height) / 2, reach.width, reach.height};
}

DisplayObject* Button::hitTest(Point local) {
    return letsTouchIn(local) && touchArea().contains(local) ? this : nullptr;
}

Rect Button::labelArea() const {
    // Reaches to the left edge of the largest icon that `draw` places: at a height of 50 the icon
    // is 30 wide and starts 50 from the right end.
    const double right = defaultIcon() ? height() * (1 + ICON_SHARE) / 2 + ICON_INSET : _paddingRight;
    return Rect::between(_paddingLeft, 0, std::max(width() - right, _paddingLeft), height());
}

Size Button::measureContent() {
    // Measured from the up skin in every state, so a press does not resize the button.
    const Size skin = skins().up.naturalSize();
    if (_label.empty())
        return skin;
    const Size text = TextField::measureText(_label, Theme::get().stock.buttonLabel);
    const double height =
        fixedHeight().value_or(std::max(skin.height, text.height + 2 * PADDING_ABOVE_AND_BELOW));
    const double right = defaultIcon() ? height + ICON_INSET : _paddingRight;
    return {std::max(skin.width, _paddingLeft + text.width + right), height};
}

void Button::draw() {
    if (const TexturePtr icon = defaultIcon()) {
        // An icon is not enlarged beyond its longer side: at a height of 50 the limit is 30, but a
        // texture of 20 by 12 gets 20.
        const double side = std::min(height() * ICON_SHARE, std::max(icon->width(), icon->height()));
        _icon->setSize({side, side});
        _icon->setPosition({width() - ICON_INSET - (height() + side) / 2, (height() - side) / 2});
    }
    drawLabel();
    Control::draw();
}

void Button::drawLabel() {
    // Made at the first drawing, and takes the theme's format only then.
    if (!_caption) {
        _caption = add<Label>("", HAlign::Center, VAlign::Center);
        _caption->setFormat(Theme::get().stock.buttonLabel);
    }
    const Rect room = labelArea();
    _caption->setText(_label);
    _caption->setPosition({room.x, room.y});
    _caption->setSize(room.size());
}

const Skin& Button::currentSkin() const {
    const ButtonSkins& all = skins();
    const Skin& wanted = !_enabled ? all.disabled : _down ? all.down : all.up;
    // Disabled outranks pressed, and a skin that is not set falls back to the up skin.
    return wanted ? wanted : all.up;
}

void Button::render(Batcher& batcher, const DrawState& state) {
    // Drawn before the children, so that caption and icon lie on top.
    currentSkin().draw(batcher, state, size());
    Control::render(batcher, state);
}

}  // namespace engine::ui
