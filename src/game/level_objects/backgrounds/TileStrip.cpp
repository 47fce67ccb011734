/*
 * Lays tiles in an overlapping row and scrolls them as a ring. `append` builds the row and its
 * length; `update` moves each tile by whole pixels and then sends those that have left round to
 * the other end. The child list has to stay in order from left to right, because recycling looks
 * only at its front and back.
 */
#include "game/level_objects/backgrounds/TileStrip.h"

#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/runtime/Logger.h"
#include "game/level_objects/backgrounds/TiledImage.h"
#include "game/shared/AtlasLoader.h"
#include "game/shared/LoaderProvider.h"

namespace game {

using namespace engine;

namespace {

constexpr Logger logger{"TiledImage"};
constexpr int OVERLAP = TiledImage::FIX_OFFSET;
constexpr int AUTHORED_HEIGHT = 540;

}  // namespace

TileStrip::Tile TileStrip::readTile(Record record) {
    const std::string& name = record.text("texture");
    TexturePtr texture = LoaderProvider::getInst().atlasLoader().getTexture(name);
    if (!texture) {
        logger.error("Failed to find texture {0}", name);
    } else if (texture->width() < OVERLAP + 1) {
        // Such a tile would add nothing to the length, or shorten it, and a loop that appends
        // until the stage is covered might not end.
        logger.error("The tile {0} is no wider than the overlap of tiles", name);
        texture = nullptr;
    }
    // Strips keep their distance from the bottom on a taller stage.
    return {texture, record.number("y") + toInt(Stage::get().stageHeight() - AUTHORED_HEIGHT)};
}

void TileStrip::append(const Tile& tile) {
    add<Image>(tile.texture)->setPosition({_length, tile.y});
    _length += tile.texture->width() - OVERLAP;
}

void TileStrip::update(double delta) {
    _shift += _speedMult * delta;
    // Rounds down for negative shifts too: -0.3 gives -1 whole pixel and leaves 0.7.
    const double whole = std::floor(_shift);
    _shift -= whole;
    // Without tiles the length is 0, and `fmod` by it would give NaN.
    if (children().empty() || !std::isfinite(whole))
        return;
    // Whole rounds of the strip change nothing.
    const double pixels = std::fmod(whole, _length);
    for (const DisplayObjectPtr& tile : children())
        tile->setX(tile->x() - pixels);
    if (delta >= 0)
        recycleLeft();
    else
        recycleRight();
}

void TileStrip::recycleLeft() {
    auto& tiles = childList();
    while (tiles.front()->x() + tiles.front()->width() < 0) {
        // One length further on is just behind the last tile, with the usual overlap. The rotation
        // then restores the order of the list.
        tiles.front()->setX(tiles.front()->x() + _length);
        std::rotate(tiles.begin(), tiles.begin() + 1, tiles.end());
    }
}

void TileStrip::recycleRight() {
    auto& tiles = childList();
    // The second test closes the gap that would open on the left before the last tile has left on the right.
    while (tiles.back()->x() > Stage::get().stageWidth() || tiles.front()->x() > 0) {
        tiles.back()->setX(tiles.back()->x() - _length);
        std::rotate(tiles.begin(), tiles.end() - 1, tiles.end());
    }
}

}  // namespace game
