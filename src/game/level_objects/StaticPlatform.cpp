/*
 * Builds a platform from a tiled strip and a body with six corners. `createPlatform` checks the
 * look and the size before anything is made, fills the strip to the placed width and hands it to
 * the constructor, which replaces the body's polygon.
 */
#include "game/level_objects/StaticPlatform.h"

#include "engine/display/Sprite.h"
#include "game/view/ViewFabric.h"

namespace game {

using namespace engine;

namespace {

constexpr double MIN_SIZE = 8;  // pixels; anything thinner would let a falling hero through

// The flag may be a boolean or the number 1; other numbers and kinds of value mean no.
bool isOneWay(Record flag) {
    return flag.isFlag() ? flag.truthy() : flag.isNumber() && flag.number() == 1;
}

// Corners are relative to the centre. A size of 200 by 40 with a slope of 30 puts the tips at x
// -100 and 100 and the flat edges between -70 and 70, at y -20 and 20. The clamp stops a slope at
// half the width, where each flat edge shrinks to a point.
std::vector<Point> outline(Size size, double slopeLength) {
    const double right = size.width / 2;
    const double bottom = size.height / 2;
    const double flat = right - std::clamp(slopeLength, 0.0, right);
    return {{-right, 0}, {-flat, -bottom}, {flat, -bottom}, {right, 0}, {flat, bottom}, {-flat, bottom}};
}

}  // namespace

std::shared_ptr<PhysicsObject> StaticPlatform::createPlatform(const ObjectSource& source) {
    const Record look = source.preset["view"];
    const auto textures = ViewFabric::getTiledTexturesDict(look);
    // No textures means no platform but no error either, unlike a bad size, which throws.
    if (!textures)
        return nullptr;
    if (std::min(source.placement.width, source.placement.height) < MIN_SIZE)
        throw DataError("it is too small for a platform");
    auto strip = std::make_shared<Sprite>();
    ViewFabric::fillTiledTexture(*strip, *textures, source.placement.width, look.number("offset_x"),
                                 look.number("offset_y"));
    return std::make_shared<StaticPlatform>(source, std::move(strip));
}

StaticPlatform::StaticPlatform(const ObjectSource& source, DisplayObjectPtr strip)
    : LevelObject(source, isOneWay(source.entry()["oneway"])) {
    bodyDef().polygon = outline(bodyDef().size, source.preset.number("slopeLength"));
    show(std::move(strip));
}

}  // namespace game
