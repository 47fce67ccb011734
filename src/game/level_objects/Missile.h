#pragma once

#include "engine/display/Sprite.h"
#include "engine/framework/MissileObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/runtime/Record.h"
#include "game/shared/anim/BatchSheetAnim.h"

namespace game {

class MissileTrail;

/// The one projectile, of the hero, the turrets and the rockets. It hurts nobody by itself: whoever fires it
/// says what an explosion does, and then adds it to the run.
class Missile : public engine::MissileObject {
    struct Picture;

public:
    struct Launch {
        double x = 0;
        double y = 0;
        double speed = 0;  ///< pixels per second; negative flies left
        double angle = 0;
    };

    /// `bullet` is its record in the parameters. A missing picture or explosion is logged and done without.
    static std::shared_ptr<Missile> create(engine::GameObject& creator, engine::Record bullet,
                                           std::string name, const Launch& launch);
    Missile(engine::GameObject& creator, engine::Record bullet, std::string name, const Launch& launch,
            const Picture& picture);

    /// Null once it has left the run.
    engine::GameObjectPtr creator() const;
    bool isFromHero() const { return _fromHero; }

    /// The missile keeps the handler, which gets the last object touched or null. It may outlive the creator,
    /// so the handler holds no pointer to that.
    void whenExploded(std::function<void(Missile&, engine::PhysicsObject*)> handler);

    /// At its front.
    void explode();
    void explodeInPos(engine::Point point);
    void killMissile();

private:
    void initialize() override;
    void update(double seconds) override;
    void handleBeginContact(const engine::Contact& contact) override;
    void destroy() override;

    void addFrontEffect();
    void addTrail();
    bool hasLeftScreen() const;
    void playExplosion(engine::Point point);
    void releaseSlot();

    std::weak_ptr<engine::GameObject> _creator;
    bool _fromHero;
    bool _slotReleased = false;
    engine::Record _bullet;
    std::shared_ptr<engine::Sprite> _content;
    engine::DisplayObjectPtr _picture;
    BatchSheetAnimPtr _playing;  // the animated picture, later the explosion; none for a still picture
    BatchSheetAnimPtr _explosion;
    std::shared_ptr<engine::ParticleSystem> _frontEffect;
    std::weak_ptr<MissileTrail> _trail;
    engine::Subscriptions _events;
};

}  // namespace game
