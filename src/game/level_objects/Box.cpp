/*
 * Places a static crate that hurts the hero on a side contact and breaks on its first damage.
 * Breaking makes the drop first, then closes the crate to contacts, counts and scores it, and
 * removes it when its animation ends. The reaction name lives outside the crates, in a singleton
 * map that construction writes and contact reads.
 */
#include "game/level_objects/Box.h"

#include "engine/runtime/Singletons.h"
#include "game/level_objects/ObjectUtils.h"
#include "game/run/GameState.h"
#include "game/run/Hero.h"

#include <map>

namespace game {

using namespace engine;

namespace {

/// All crates of a preset hand over the "preset" that the newest of them was placed with.
struct ReactionNames {
    std::map<const Json*, std::string> byPreset;
};

// The key is the address of the preset's JSON, so two presets with equal content still have
// separate names. A preset not seen before gets an empty name.
std::string& reactionName(Record preset) {
    return Singletons::get<ReactionNames>().byPreset[preset.json()];
}

}  // namespace

std::shared_ptr<PhysicsObject> Box::create(const ObjectSource& source) {
    return ObjectUtils::withPlayer<Box>(source);
}

Box::Box(const ObjectSource& source, BatchSheetAnimPtr player)
    : LevelObject(source),
      _preset(source.preset),
      _taskName(source.taskName),
      _damage(_preset.number("damage", 0)),
      _weight(_preset.integer("weight", 0)),
      _player(std::move(player)) {
    bodyDef().type = BodyDef::Type::Static;
    setFilter({category::BAD_GUYS, category::ALL});
    showLooping(_player);
    // Overwrites the name for crates already placed: after one with "a" and then one with "b",
    // both hand over "b".
    reactionName(_preset) = source.entry()["preset"].toText();
}

void Box::handleCollision(const Contact& contact, const PhysicsObject& reporter, double amount,
                          std::string_view reactionAnim) {
    // The normal is turned round for the hero's side test and again for the damage call, so both
    // see the same direction.
    if (!contact.sensor && GameState::current().getHero().isSideContact(-contact.normal))
        ObjectUtils::hurtUnlessImmune(contact.other, reporter, amount, -contact.normal, reactionAnim);
}

void Box::damage(double, Point, std::string_view) {
    if (_destroyed)
        return;
    // A crate whose drop cannot be made stays whole, and counts nothing.
    if (!ObjectUtils::drop(*this, _preset))
        return;
    _destroyed = true;
    setFilter({category::BAD_GUYS, category::NONE});
    ObjectUtils::count(_taskName);
    ObjectUtils::addScores(_weight);
    _player->play("deactivate");
    // Connected only now, so that no completion before the break can remove the crate.
    _completion = _player->completed.connect([this](const std::string&) { kill(); });
}

void Box::handleBeginContact(const Contact& contact) {
    if (!_destroyed)
        handleCollision(contact, *this, _damage, reactionName(_preset));
}

}  // namespace game
