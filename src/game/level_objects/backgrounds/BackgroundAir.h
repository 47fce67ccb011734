/*
 * Declares a background of six layers, two of which take decorations. Callers choose between those
 * two with the `floor` flag, and `add`, `remove` and `getPosition` all resolve it through `layer`,
 * so a view must be removed with the same flag it was added with.
 */
#pragma once

#include "game/level_objects/backgrounds/BaseBackground.h"
#include "game/level_objects/backgrounds/DecorationBackgroundlayer.h"
#include "game/level_objects/backgrounds/TiledImage.h"

namespace game {

/// The open air: four strips, with decorations behind the nearest and behind the floor.
class BackgroundAir : public BaseBackground {
public:
    // Each layer joins the sprite while its member is initialised, and members are initialised in
    // the order of their declaration below. Moving a declaration therefore changes what is drawn
    // in front.
    explicit BackgroundAir(engine::Record descriptor);

    engine::DisplayObjectPtr add(engine::DisplayObjectPtr view, double offset, bool floor) override;
    void remove(engine::DisplayObject& view, bool floor) override { layer(floor).remove(view); }
    void applyOffsetCamera(double offsetX) override;
    void setYOffset(double y) override;
    double getPosition(bool floor) const override { return layer(floor).decorationLayerPosition(); }
    void resetBackgroundPosition() override;

private:
    void scroll(double delta) override;
    DecorationBackgroundlayer& layer(bool floor) const { return floor ? *_decorationFloor : *_decoration; }

    // Back to front.
    std::shared_ptr<TiledImage> _back;
    std::shared_ptr<TiledImage> _middle;
    std::shared_ptr<DecorationBackgroundlayer> _decoration;
    std::shared_ptr<TiledImage> _first;
    std::shared_ptr<DecorationBackgroundlayer> _decorationFloor;
    std::shared_ptr<TiledImage> _floor;
};

}  // namespace game
