/*
 * Fills a strip with the usable tiles of a queue, in whole rounds, until it outspans the stage.
 */
#include "game/level_objects/backgrounds/MixedTiledImage.h"

#include "engine/display/Stage.h"

namespace game {

using namespace engine;

MixedTiledImage::MixedTiledImage(Record wall, Record descriptor) : TileStrip(wall.number("speedMult")) {
    std::vector<Tile> queue;
    for (const Record tileName : wall["tileQueue"].items())
        if (Tile tile = readTile(descriptor[tileName.text()]); tile.texture)
            queue.push_back(std::move(tile));

    // With a stage of 800 and a widest tile of 100, rounds go on until the length exceeds 900. An
    // empty queue would never get there.
    for (double widest = 0; !queue.empty() && length() - widest <= Stage::get().stageWidth();) {
        for (const Tile& tile : queue) {
            append(tile);
            widest = std::max(widest, tile.texture->width());
        }
    }
}

}  // namespace game
