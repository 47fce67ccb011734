/*
 * Gives a trap its looks: one animation, or a row of equal ones along its width. `buildPicture`
 * fills `_players`, which `update` then advances and `getRight` consults. If the picture cannot be
 * built the error is logged and the list stays empty, while the trap itself lives on. The electric
 * kind also keeps its hum informed of its place.
 */
#include "game/level_objects/Trap.h"

#include "engine/display/Sprite.h"
#include "engine/runtime/Logger.h"
#include "game/level_objects/ObjectUtils.h"

namespace game {

using namespace engine;

namespace {
constexpr Logger logger{"Trap"};
}

std::shared_ptr<PhysicsObject> Trap::createElectroTrap(const ObjectSource& source) {
    return std::make_shared<Trap>(source, true);
}

std::shared_ptr<PhysicsObject> Trap::createTrap(const ObjectSource& source) {
    return std::make_shared<Trap>(source, false);
}

Trap::Trap(const ObjectSource& source, bool electro) : BaseTrap(source), _electro(electro) {
    buildPicture(source.preset);
}

// Without a picture it still hurts, so it must not be dropped before the hero has passed its body.
double Trap::getRight() const {
    return _players.empty() ? x() + width() / 2 : BaseTrap::getRight();
}

void Trap::update(double seconds) {
    for (const BatchSheetAnimPtr& player : _players)
        player->advanceTime(seconds);
    if (_electro)
        _hum.update(x(), viewWidth());
}

void Trap::buildPicture(Record preset) {
    const BatchSheetAnimPtr sample = ObjectUtils::createPlayer(preset);
    if (!sample)
        return logger.error("Failed to find animation {0}", preset["view"].text("texture"));
    const std::string type = preset["view"].text("type", "");
    if (type != "anim" && type != "tiled_anim")
        return logger.error("Unsupported visual type for trap: {0}", type);

    // A sample without bounds counts as having no offset and no width.
    const Point offset = sample->getOffsetByBounds().value_or(Point{});
    const double step = sample->getViewBounds().value_or(Rect{}).width;
    // A width of 240 and a step of 80 give 3 tiles. The lower limit of 1 prevents a division by
    // zero when the sample has no width.
    const int tiles = type == "anim" ? 1 : toInt(width() / std::max(toInt(step), 1));
    const auto row = std::make_shared<Sprite>();
    for (int i = 0; i < tiles; ++i) {
        // The sample becomes the first tile instead of being thrown away. The reference is good
        // for this pass of the loop only, as the next `emplace_back` may move the elements.
        const BatchSheetAnimPtr& player =
            _players.emplace_back(i == 0 ? sample : ObjectUtils::createPlayer(preset));
        player->play("idle", true);
        player->setPosition(offset + Point{i * step, 0});
        row->addChild(player);
    }
    show(row);
}

}  // namespace game
