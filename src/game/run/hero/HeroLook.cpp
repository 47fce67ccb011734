/*
 * Dresses the current hero's armature for a run: it is taken from the loader, scaled to the
 * tuning's height, given a sprite on each booster bone and particle effects on those sprites.
 * Movement animations go through `play`, which does nothing while `lock` holds. The grey level is
 * remembered, so that a bone's display that comes back through `restore` matches the others.
 */
#include "game/run/hero/HeroLook.h"

#include "engine/display/Image.h"
#include "game/core/HeroManager.h"
#include "game/core/sounds/BrakkoSounds.h"
#include "game/core/utils/AnimUtils.h"
#include "game/shared/Assert.h"
#include "game/shared/LoaderProvider.h"
#include "game/shared/Params.h"

namespace game {

using namespace engine;

namespace {

// The views become the keys of `_anchors`. They point to string literals, so the map may keep
// them. An effect's anchor must be among these names, or `anchor` throws from `at`.
constexpr std::string_view ANCHORS[] = {"jet", "nitro", "shield", "headstart", "boosterbkg"};

struct Effect {
    const char* name;
    std::string_view anchor;
};

constexpr Effect EFFECTS[] = {{"jetpack_smoke", "jet"},
                              {"jetpack_fire", "jet"},
                              {"jetpack_fire_big", "jet"},
                              {"nitro", "nitro"},
                              {"headstart", "headstart"}};

ArmaturePtr takeArmature() {
    const HeroManager& heroes = HeroManager::get();
    const std::string& file = heroes.getHeroData(heroes.currentHero()).herourl;
    ArmaturePtr armature = LoaderProvider::getInst().animLoader().getAsset(file);
    if (!armature)
        throw DataError(file + ": the hero's animation cannot be built");
    return armature;
}

}  // namespace

HeroLook::HeroLook(Record tuning) : _armature(takeArmature()) {
    _footsteps = _armature->frameLabel.connect([](const std::string& label) {
        if (label == "top1" || label == "top2")
            BrakkoSounds::get().roboStep();
    });
    play(_walk);
    Sprite& display = *_armature->display();
    // A display without height would make the quotient infinite, so it keeps its scale. An
    // `imageHeight` of 120 on a rig 240 high gives 0.5. The height is measured before the effects
    // are added, so they do not count in it.
    if (display.height() > 0)
        display.setScale(tuning.number("imageHeight") / display.height());
    for (const std::string_view bone : ANCHORS)
        _anchors[bone] = AnimUtils::replaceBoneWithSprite(*_armature, bone);
    // This comes last because it reads both the scale and the anchors set above.
    addEffects();
}

double HeroLook::scale() const {
    return _armature->display()->scaleX();
}

// The names take effect at the next `playMovement` or `stand`; the animation that runs now goes
// on.
void HeroLook::setAnims(std::string_view walk, std::string_view jump) {
    _walk = walk;
    _jump = jump;
}

void HeroLook::play(std::string_view animation, const Armature::PlayOptions& options) {
    if (!_locked)
        _armature->play(animation, options);
}

// It goes to the armature directly, past the check in `play`, so a second lock still replaces the
// first animation.
void HeroLook::lock(std::string_view animation) {
    _armature->play(animation);
    _locked = true;
}

void HeroLook::stand(bool standing) {
    const std::string_view wanted = standing ? "stay" : std::string_view(_walk);
    const std::string& current = _armature->currentAnimation();
    if (current != wanted && current != "jump" && current != JUMP)
        play(wanted);
}

void HeroLook::setGrey(int level) {
    // The product copies the level into red, green and blue: 128 is 0x80 and gives 0x808080. The
    // clamp keeps a level from spilling into the next channel, as 256 would.
    _grey = static_cast<Color>(std::clamp(level, 0, 255)) * 0x010101;
    for (ArmatureBone& bone : _armature->bones())
        tint(bone);
}

void HeroLook::restore(ArmatureBone& bone, DisplayObjectPtr display) {
    bone.setDisplay(std::move(display));
    tint(bone);
}

void HeroLook::tint(ArmatureBone& bone) const {
    // A bone may show something other than an image, or nothing; the cast then yields null and the
    // bone is left alone.
    if (auto* image = dynamic_cast<Image*>(bone.display().get()))
        image->color = _grey;
}

void HeroLook::clear() {
    _footsteps.cancel();
    _particles.onRemove();
    for (const auto& [bone, anchor] : _anchors)
        anchor->removeChildren();
}

void HeroLook::addEffects() {
    for (const Effect& effect : EFFECTS)
        _particles.addEffect(effect.name, anchor(effect.anchor));
    // They keep the size that they were made for, whatever the rig's.
    const double textureScale = scale() > 0.5 ? Params::get()["texture_scales"].number("hero", 1) : 1;
    // The effects hang inside the scaled rig, so the inverse cancels its scale: at 0.4 the texture
    // factor is 1, the effects get 2.5, and 0.4 * 2.5 is 1 again.
    _particles.scaleAll(1 / (scale() * textureScale), 1 / (scale() * textureScale));
}

}  // namespace game
