#pragma once

#include "engine/display/Sprite.h"
#include "engine/display/Texture.h"
#include "engine/runtime/Record.h"

namespace game {

/// An endless row of tiles: those that leave at one end come back at the other. It moves by whole pixels.
class TileStrip : public engine::Sprite {
public:
    /// `delta` is the camera's movement.
    void update(double delta);

protected:
    struct Tile {
        engine::TexturePtr texture;  ///< null when it cannot serve
        double y = 0;
    };

    explicit TileStrip(double speedMult) : _speedMult(speedMult) {}

    /// From a record with "texture" and "y". Logs a picture that is missing or no wider than the overlap.
    static Tile readTile(engine::Record record);
    void append(const Tile& tile);
    /// Where the next tile would start.
    double length() const { return _length; }

private:
    void recycleLeft();
    void recycleRight();

    double _speedMult;
    double _shift = 0;  // not yet applied, in [0, 1)
    double _length = 0;
};

}  // namespace game
