#pragma once

#include "engine/display/Sprite.h"

namespace game {

/// Scrolls the views that a level puts into it, and drops those that have left the screen.
class DecorationBackgroundlayer : public engine::Sprite {
public:
    explicit DecorationBackgroundlayer(double speedMult);

    void update(double delta);
    engine::DisplayObjectPtr add(engine::DisplayObjectPtr view);
    void remove(engine::DisplayObject& view) { _containerBackground->removeChild(view); }
    double decorationLayerPosition() const { return _containerBackground->x(); }
    void setYOffset(double y) { _containerBackground->setY(y); }
    void resetBackgroundPosition();

private:
    double scrolled() const { return _speedMult * _currentOffset; }

    double _speedMult;
    double _currentOffset = 0;
    std::shared_ptr<engine::Sprite> _containerBackground;
};

}  // namespace game
