#pragma once

#include <optional>

#include "engine/display/Color.h"
#include "engine/ui/Button.h"

namespace engine {
class Image;
}

namespace game {

/// The game's button: a glowing label, a click sound, and a blink to draw the eye.
class BrakkoButton : public engine::ui::Button {
public:
    /// The click sound.
    enum Type { TYPE_STANDART, TYPE_CONFIRM_SELECT, TYPE_NO_SOUND };

    using Button::Button;

    /// Shows when the label is next drawn: at first, and after it has changed.
    void setGlowColor(engine::Color color) { _glowColor = color; }

    /// Flashes the pressed skin.
    bool blink() const { return _blinking.active(); }
    void setBlink(bool blink);

    Type typeBtn = TYPE_STANDART;

protected:
    void initialize() override;
    void trigger() override;
    void drawLabel() override;
    void draw() override;

private:
    void advanceTime(double seconds);
    void placeLabel();

    std::shared_ptr<engine::Image> _image;
    std::shared_ptr<Control> _blinkImage;
    std::optional<std::string> _drawnLabel;
    std::optional<engine::Color> _glowColor;
    engine::Subscription _blinking;
    double _blinkTime = 0;
};

}  // namespace game
