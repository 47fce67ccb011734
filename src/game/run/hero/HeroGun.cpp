/*
 * Turns a call of shoot into a missile in the hero's state if enough time has passed and few
 * enough bullets are under way. Each bullet's end has to be reported through onBulletExplode, or
 * the count stays up and the gun falls silent at the limit.
 */
#include "game/run/hero/HeroGun.h"

#include "game/core/sounds/BrakkoSounds.h"
#include "game/level_objects/Missile.h"
#include "game/run/GameState.h"
#include "game/run/Hero.h"
#include "game/shared/Assert.h"
#include "game/shared/Params.h"

namespace game {

using namespace engine;

HeroGun::HeroGun(Record hero)
    : _fireRate(hero.number("fireRate")),
      _maxBullets(hero.integer("maxBullets")),
      _damage(hero.number("damage")) {}

// Bullets under way still count: with 4 in flight and a new limit of 2, the gun waits until fewer
// than 2 are left.
void HeroGun::setWeapon(double fireRate, int maxBullets) {
    _fireRate = fireRate;
    _maxBullets = maxBullets;
}

void HeroGun::shoot(Hero& hero) {
    constexpr double ROUNDING = 1e-9;  // of frame times that add up to the very interval
    // At 4 shots per second, 0.25 s gives 1 and fires, while 0.2 s gives 0.8 and does not. A rate
    // of zero never fires.
    if ((_timeSinceShoot + ROUNDING) * _fireRate < 1 || _bulletCount >= _maxBullets)
        return;
    GameState::getLevelStatistic().actionApplied(LevelStatistic::HERO, LevelStatistic::SHOOT, 1);
    BrakkoSounds::get().shot();
    _timeSinceShoot = 0;

    const Record bullet = Params::get()["hero_bullet"];
    const auto missile = Missile::create(hero, bullet, Hero::BULLET_NAME,
                                         {hero.x() + bullet.number("shootX") * hero.width(),
                                          hero.y() + bullet.number("shootY") * hero.height(),
                                          hero.calcSpeed() + bullet.number("speed")});
    // The damage is copied, so a bullet in flight does not need the gun.
    missile->whenExploded([damage = _damage](Missile&, PhysicsObject* touched) {
        if (auto* victim = dynamic_cast<IDamageable*>(touched))
            victim->damage(damage, {}, {});
    });
    ++_bulletCount;
    hero.state()->add(missile);
}

void HeroGun::onBulletExplode() {
    assertThat(_bulletCount > 0);
    --_bulletCount;
}

}  // namespace game
