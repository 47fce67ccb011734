/*
 * Connects level objects with the services around them: players and armatures for their views,
 * damage to whatever can take it, and the run's statistics, scores and level. It holds no state of
 * its own; counts, scores and drops go to the current run.
 */
#include "game/level_objects/ObjectUtils.h"

#include "game/core/LevelStatistic.h"
#include "game/level_objects/Common.h"
#include "game/level_objects/IDamageable.h"
#include "game/run/GameState.h"
#include "game/run/Hero.h"
#include "game/run/ILevel.h"
#include "game/shared/anim/BatchSheetUtils.h"
#include "game/view/ViewFabric.h"

namespace game {

using namespace engine;

BatchSheetAnimPtr ObjectUtils::createPlayer(Record preset, std::string_view key) {
    return BatchSheetUtils::createBatchSheetAnim(preset["view"].text(key));
}

ArmaturePtr ObjectUtils::createArmature(const ObjectSource& source) {
    return ViewFabric::createAnim(source.preset["view"],
                                  Size{source.placement.width, source.placement.height});
}

void ObjectUtils::initOffsetByBounds(GameObject& object, Armature& armature) {
    object.setViewOffset(ViewFabric::getImageOffsetByBounds(armature));
}

bool ObjectUtils::isHero(const PhysicsObject& object) {
    return dynamic_cast<const Hero*>(&object) != nullptr;
}

void ObjectUtils::hurtUnlessImmune(PhysicsObject& victim, const PhysicsObject& cause, double amount,
                                   Point normal, std::string_view reactionAnim) {
    // The immunity test concerns heroes alone. Other victims, and a hero that can be harmed, go on
    // to the cast below, which skips objects that take no damage.
    if (const auto* hero = dynamic_cast<Hero*>(&victim); hero && !hero->canDamage(cause))
        return;
    if (auto* damageable = dynamic_cast<IDamageable*>(&victim))
        damageable->damage(amount, normal, reactionAnim);
}

void ObjectUtils::count(std::string_view taskName, int amount) {
    GameState::getLevelStatistic().actionApplied(LevelStatistic::DEACTIVATE, taskName, amount);
}

void ObjectUtils::addScores(int points) {
    GameState::current().getLevel().addScores(points);
}

bool ObjectUtils::drop(const GameObject& object, Record preset) {
    const Record drop = preset["ondestroy"];
    // Having nothing to leave counts as success, so false means only a failed drop.
    if (!drop)
        return true;
    const Point cell = Common::recalPosToCell(
        {object.x(), object.y(), preset.number("width", 0), preset.number("height", 0)});
    // The offsets are added after the conversion, so they count cells, not pixels: cell 12 with an
    // offsetx of 2 gives 14.
    return GameState::current().getLevel().addCustomObject(
        drop.text("type"), drop.text("preset", Common::DEFAULT_PRESET_NAME),
        toInt(cell.x + drop.number("offsetx", 0)), toInt(cell.y + drop.number("offsety", 0)));
}

}  // namespace game
