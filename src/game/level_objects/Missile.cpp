/*
 * Builds a projectile from its record, flies it until it hits something or leaves the screen, and
 * ends it. create() resolves the picture first, since the base constructor needs the body's size
 * from it. An explosion passes through explodeInPos(), which stops the effects and frees the
 * hero's slot, while removal waits for the end of the explosion's animation if there is one. A
 * missile that flies off the screen skips the explosion but still frees the slot. destroy() serves
 * both endings: it lets the trail fade and takes a rocket creator along.
 */
#include "game/level_objects/Missile.h"

#include "engine/display/Stage.h"
#include "engine/runtime/Logger.h"
#include "game/core/sounds/BrakkoSounds.h"
#include "game/level_objects/FallenCoins.h"
#include "game/level_objects/MissileTrail.h"
#include "game/level_objects/Rocket.h"
#include "game/run/GameState.h"
#include "game/run/Hero.h"
#include "game/shared/LoaderProvider.h"
#include "game/shared/anim/BatchSheetUtils.h"
#include "game/vfx/Particle.h"

namespace game {

using namespace engine;

namespace {
constexpr Logger logger{"Missile"};
constexpr std::string_view EXPLOSION = "deactivate";
}  // namespace

struct Missile::Picture {
    static Picture of(Record texture);

    DisplayObjectPtr display;
    BatchSheetAnimPtr animation;  ///< the same object, if it is animated
    Size size;
};

// A texture record of type "anim" becomes a looping animation, and other records name an atlas
// asset. If either fails, the missing asset stands in, so the missile still gets a picture and a
// size.
Missile::Picture Missile::Picture::of(Record texture) {
    Picture picture;
    if (texture.text("type", "") == "anim") {
        picture.display = picture.animation = BatchSheetUtils::createBatchSheetAnim(texture.text("texture"));
        if (picture.animation)
            picture.animation->play("idle", true);
    } else {
        picture.display = LoaderProvider::getInst().atlasLoader().getAsset(texture.toText());
        if (!picture.display)
            logger.error("Failed to find texture {0}", texture.toText());
    }
    if (!picture.display)
        picture.display = AtlasLoader::getMissingAsset();
    // An animation's marker "bounds" sets the body's size, so the drawing may be larger than what
    // collides. Without the marker the whole picture counts.
    const Bone* bounds = picture.animation ? picture.animation->getBone("bounds") : nullptr;
    picture.size = bounds ? bounds->rect().size() : Size{picture.display->width(), picture.display->height()};
    return picture;
}

std::shared_ptr<Missile> Missile::create(GameObject& creator, Record bullet, std::string name,
                                         const Launch& launch) {
    return std::make_shared<Missile>(creator, bullet, std::move(name), launch,
                                     Picture::of(bullet["texture"]));
}

Missile::Missile(GameObject& creator, Record bullet, std::string name, const Launch& launch,
                 const Picture& picture)
    : MissileObject(std::move(name), {launch.x, launch.y, picture.size.width, picture.size.height},
                    launch.speed, launch.angle),
      _creator(creator.weak_from_this()),
      _fromHero(dynamic_cast<Hero*>(&creator) != nullptr),
      _bullet(bullet),
      _content(std::make_shared<Sprite>()),
      _picture(picture.display),
      _playing(picture.animation) {
    // A hero's missile meets enemies, the level and bonus objects. Any other missile meets only
    // the good side, so it passes through the level.
    if (_fromHero)
        setFilter({category::GOOD_GUYS, category::BAD_GUYS | category::LEVEL | category::BONUS_OBJECTS});
    else
        setFilter({category::BAD_GUYS, category::GOOD_GUYS});

    // The picture sits inside a sprite of its own, so that playExplosion() can hide it while the
    // front effect and the explosion, its siblings, stay visible.
    _content->addChild(_picture);
    setView(_content);
    if (_playing)
        _playing->initOffsetByBounds(*this);
    addFrontEffect();
    setLayer(GameState::current().getHero().layer() + 1);

    if (const Record file = bullet["explosion_view"]["texture"])
        _explosion = BatchSheetUtils::createBatchSheetAnim(file.text());
}

GameObjectPtr Missile::creator() const {
    const GameObjectPtr object = _creator.lock();
    // Others may still hold the object after it has left its state, so a successful lock alone
    // doesn't prove that it is in the run.
    return object && object->state() ? object : nullptr;
}

void Missile::whenExploded(std::function<void(Missile&, PhysicsObject*)> handler) {
    _events += exploded.connect([this, handler = std::move(handler)](MissileObject&, PhysicsObject* touched) {
        handler(*this, touched);
    });
}

void Missile::explode() {
    // Half a width ahead of the centre, on the side it faces: with a width of 40 at x 100, that is
    // 120, or 80 when mirrored.
    explodeInPos(position() + Point{(isMirrored() ? -width() : width()) / 2, 0});
}

void Missile::explodeInPos(Point point) {
    // Nothing below happens unless detonate() agrees, so a refused call leaves the effects, the
    // slot and the animation alone.
    if (!detonate())
        return;
    playExplosion(point);
    if (_frontEffect)
        _frontEffect->stop();
    if (const auto trail = _trail.lock())
        trail->stopEmitting();
    if (_fromHero)
        BrakkoSounds::get().explosion();
    releaseSlot();
}

void Missile::killMissile() {
    if (state())
        state()->remove(*this);
}

void Missile::initialize() {
    MissileObject::initialize();
    // Done here and not in the constructor, because addTrail() puts the trail into the missile's
    // state.
    addTrail();
}

void Missile::update(double seconds) {
    if (_frontEffect)
        _frontEffect->advanceTime(seconds);
    if (const auto trail = _trail.lock())
        trail->follow(x(), seconds);
    // Leaving the screen is a quiet end without explosion, yet the hero must get the slot back
    // here too.
    if (hasLeftScreen()) {
        releaseSlot();
        killMissile();
    } else if (_playing) {
        _playing->advanceTime(seconds);
    }
}

void Missile::handleBeginContact(const Contact& contact) {
    MissileObject::handleBeginContact(contact);
    // Sensors, fallen coins and the creator don't set it off. If the creator has gone, creator()
    // gives null, which matches no contact.
    if (!contact.sensor && !dynamic_cast<FallenCoins*>(&contact.other) && &contact.other != creator().get())
        explodeInPos(contact.point);
}

void Missile::destroy() {
    // However the missile ended, the rocket that launched it goes too; for any other creator the
    // cast gives null.
    if (const auto rocket = std::dynamic_pointer_cast<Rocket>(creator()))
        rocket->kill();
    if (const auto trail = _trail.lock())
        trail->fadeOut();
    _events.clear();
}

void Missile::addFrontEffect() {
    const std::string effect = _bullet.text("particle", "");
    _frontEffect = Particle::createParticleSystem(effect.empty() ? "turret_shot" : effect);
    if (!_frontEffect)
        return;
    // Without a "particle" the default effect is placed by fractions of the body: particle_pos_x
    // 0.5 at a width of 40 puts the emitter at 20. A named effect uses its name a second time, as
    // that of the bone in the picture where it belongs; without such a bone it stays at the
    // origin.
    if (effect.empty())
        _frontEffect->emitterPosition = {_bullet.number("particle_pos_x", 0) * width(),
                                         _bullet.number("particle_pos_y", 0) * height()};
    else if (const Bone* bone = _playing ? _playing->getBone(effect) : nullptr)
        _frontEffect->setPosition({bone->matrix.tx - bone->width, bone->matrix.ty - bone->height / 2});
    if (velocity().x > 0)
        _frontEffect->emitAngle = 180;
    _frontEffect->start();
    _content->addChild(_frontEffect);
}

void Missile::addTrail() {
    const Record effect = _bullet["particle_second"];
    auto smoke = effect ? Particle::createParticleSystem(effect.text()) : nullptr;
    if (!smoke)
        return;
    if (velocity().x > 0)
        smoke->emitAngle = 0;
    const auto trail = std::make_shared<MissileTrail>(position(), std::move(smoke),
                                                      _bullet.number("particle_second_x_offset", 0));
    // The state owns the trail and the missile only watches it, so the smoke can outlive the
    // missile.
    _trail = trail;
    state()->add(trail);
}

bool Missile::hasLeftScreen() const {
    // Only the edge it flies towards counts, so a missile may start beyond the opposite edge and
    // fly in. On a stage 800 wide, a missile 40 wide is gone above 820 when flying right, and
    // below -20 otherwise.
    const double screenX = x() - state()->camera().corner().x;
    return velocity().x > 0 ? screenX - width() / 2 > Stage::get().stageWidth() : screenX + width() / 2 < 0;
}

void Missile::playExplosion(Point point) {
    // The picture's own "deactivate" comes first, then the separate explosion. With neither there
    // is nothing to wait for, and the missile is removed at once.
    if (!_playing || !_playing->hasAnimation(EXPLOSION)) {
        if (!_explosion || !_explosion->hasAnimation(EXPLOSION))
            return killMissile();
        // The point is in the world, but the explosion is a child of the content. In a mirrored
        // view x runs the other way: a hit at 80 on a missile at 100 is a shift of -20, which
        // becomes 20. The offsets of content and view are then taken out.
        const Point shift = point - position();
        _explosion->setPosition(Point{isMirrored() ? -shift.x : shift.x, shift.y} - _content->position() -
                                viewOffset());
        _content->addChild(_explosion);
        _picture->visible = false;
        // update() advances whatever `_playing` holds, so without this the explosion would never
        // move or complete.
        _playing = _explosion;
    }
    _playing->play(EXPLOSION);
    _events += _playing->completed.connect([this](const std::string&) { killMissile(); });
}

void Missile::releaseSlot() {
    // An exploded missile can still be found off screen while its explosion plays. The flag keeps
    // the hero from being told twice about one missile.
    if (std::exchange(_slotReleased, true))
        return;
    if (const auto hero = std::dynamic_pointer_cast<Hero>(creator()))
        hero->onBulletExplode();
}

}  // namespace game
