/*
 * Gives the hero the record's fire rate and bullet limit and hangs a Gear on the gun bone;
 * onRemove reads the normal limits from the parameters again and restores the saved display.
 */
#include "game/run/boosters/Gatling.h"

#include "game/core/sounds/BrakkoSounds.h"
#include "game/run/Hero.h"
#include "game/run/boosters/Gear.h"
#include "game/shared/Params.h"

namespace game {

using namespace engine;

Gatling::Gatling(Hero& hero, Record record) : _hero(hero) {
    const Record params = Params::get();
    hero.setWeapon(record.number("fireRate"), record.integer("maxBullets"));
    BrakkoSounds::get().pickupGatling();

    ArmatureBone* bone = hero.getArmature().getBone("gun");
    // The weapon is set by now, so a hero without this bone lacks only the look.
    if (!bone)
        return;
    const auto holder = std::make_shared<Sprite>();
    const auto gun = holder->add<Gear>("hero_gatling", "gun", 1 / params.number("timescale", 1));
    if (hero.look().scale() > 0.5)
        gun->setScale(params["texture_scales"].number("hero", 1) / hero.look().scale());
    // Saved before the holder takes its place, or onRemove would have the gear itself to restore.
    _ownGun = bone->display();
    bone->setDisplay(holder);
}

void Gatling::onRemove(bool) {
    const Record normal = Params::get()["hero"];
    _hero.setWeapon(normal.number("fireRate"), normal.integer("maxBullets"));
    if (ArmatureBone* bone = _hero.getArmature().getBone("gun"))
        _hero.look().restore(*bone, _ownGun);
}

}  // namespace game
