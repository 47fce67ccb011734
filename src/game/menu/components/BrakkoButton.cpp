#include "game/menu/components/BrakkoButton.h"

#include "engine/display/Image.h"
#include "engine/runtime/Runtime.h"
#include "game/core/sounds/BrakkoSounds.h"
#include "game/menu/components/GlowText.h"

using namespace engine;

namespace game {
namespace {

constexpr double LABEL_SIZE = 35;
constexpr double BLINK_SECONDS = 0.25;
constexpr double ICON_INSET = 10;
/// The skins have a shadow under their face.
constexpr double LABEL_LIFT = 1;

}  // namespace

void BrakkoButton::setBlink(bool blink) {
    if (blink == this->blink())
        return;
    _blinking = blink ? Runtime::get().enterFrame.connect([this](double seconds) { advanceTime(seconds); })
                      : Subscription();
    if (!_blinkImage)
        return;
    if (blink)
        addChildAt(_blinkImage, 0);
    else
        removeChild(*_blinkImage);
}

void BrakkoButton::initialize() {
    _blinkImage = std::make_shared<Control>();
    _blinkImage->visible = false;
    if (blink())
        addChildAt(_blinkImage, 0);
    _image = add<Image>();
}

void BrakkoButton::trigger() {
    const Type type = typeBtn;  // a listener may be the end of this button
    Button::trigger();
    if (type == TYPE_STANDART)
        BrakkoSounds::get().clickOnMenuButton();
    else if (type == TYPE_CONFIRM_SELECT)
        BrakkoSounds::get().clickOnMenuConfirmSelectButton();
}

void BrakkoButton::draw() {
    if (_blinkImage) {
        _blinkImage->setBackground(skins().down);
        _blinkImage->setSize(size());
    }
    Button::draw();
}

void BrakkoButton::drawLabel() {
    if (!_image)
        return;
    if (_drawnLabel != label()) {
        _drawnLabel = label();
        _image->setTexture(
            label().empty()
                ? nullptr
                : GlowText::createGlowText(label(), LABEL_SIZE, _glowColor.value_or(GlowText::DEFAULT_GLOW)));
    }
    if (_image->texture())
        placeLabel();
}

/// Centred on the button, or on what lies left of its icon; a long label moves over and shrinks to fit.
void BrakkoButton::placeLabel() {
    const Rect room = labelArea();
    const Size text = _image->texture()->size;
    const double fit = std::min(1.0, room.width / text.width);
    const double stretch = defaultIcon() ? width() - height() / 2 - ICON_INSET : width();
    const double x = (stretch - text.width * fit) / 2;
    _image->setScale(fit);
    _image->setPosition({std::max(room.x, std::min(x, room.right() - text.width * fit)),
                         (height() - text.height * fit) / 2 - LABEL_LIFT});
}

void BrakkoButton::advanceTime(double seconds) {
    if (!_blinkImage)
        return;
    _blinkTime += seconds;
    if (_blinkTime >= BLINK_SECONDS) {
        _blinkTime = 0;
        _blinkImage->visible = !_blinkImage->visible;
    }
}

}  // namespace game
