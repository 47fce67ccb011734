#pragma once

#include "engine/runtime/Record.h"

namespace game {

class Hero;

/// Fires the hero's bullets, limited in rate and in the number under way.
class HeroGun {
public:
    explicit HeroGun(engine::Record hero);

    void setWeapon(double fireRate, int maxBullets);
    void advance(double seconds) { _timeSinceShoot += seconds; }
    /// Does nothing at either limit.
    void shoot(Hero& hero);
    void onBulletExplode();

private:
    double _fireRate;  // shots per second
    int _maxBullets;
    double _damage;
    double _timeSinceShoot = 0;
    int _bulletCount = 0;
};

}  // namespace game
