/*
 * Fills a strip with copies of one picture, or leaves it empty when that picture cannot serve.
 */
#include "game/level_objects/backgrounds/TiledImage.h"

#include "engine/display/Stage.h"

namespace game {

using namespace engine;

TiledImage::TiledImage(Record strip) : TileStrip(strip.number("speedMult")) {
    const Tile tile = readTile(strip);
    if (!tile.texture)
        return;
    // A stage of 800 and a picture of 300 give 3 + 1 = 4 tiles.
    const int count = toInt(std::ceil(Stage::get().stageWidth() / tile.texture->width())) + 1;
    for (int i = 0; i < count; ++i)
        append(tile);
}

}  // namespace game
