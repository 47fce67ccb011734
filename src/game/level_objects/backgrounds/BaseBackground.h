#pragma once

#include "engine/display/Sprite.h"
#include "engine/runtime/Record.h"

namespace game {

/// What is drawn behind a run: layers that each move by their own share of the camera's movement.
class BaseBackground : public engine::Sprite {
public:
    /// By its name in the backgrounds table; "" is the default. One that cannot be built is logged and left
    /// empty.
    static std::shared_ptr<BaseBackground> create(std::string_view backgroundName);

    BaseBackground() { touchable = false; }

    void update(double cameraLeft);
    void clear() { removeChildren(); }
    /// Moves the remembered camera along with a shift of the world, so that nothing scrolls.
    void setOffset(double delta) { _prevValue += delta; }
    /// Where the last update saw the camera.
    double cameraLeft() const { return _prevValue; }

    /// A decoration, which shows at its x on the screen now and scrolls from then on. Returns null if this
    /// kind of background shows none.
    // NOLINTNEXTLINE(performance-unnecessary-value-param): overrides keep the view
    virtual engine::DisplayObjectPtr add(engine::DisplayObjectPtr /*view*/, double /*offset*/ = 0,
                                         bool /*floor*/ = false) {
        return nullptr;
    }
    virtual void remove(engine::DisplayObject& /*view*/, bool /*floor*/ = false) {}
    virtual void applyOffsetCamera(double /*offsetX*/) {}
    virtual void setYOffset(double /*y*/) {}
    /// The screen x of a decoration layer's origin.
    virtual double getPosition(bool /*floor*/ = false) const { return 0; }
    virtual void resetBackgroundPosition() {}

protected:
    virtual void scroll(double /*delta*/) {}

private:
    double _prevValue = 0;
};

}  // namespace game
