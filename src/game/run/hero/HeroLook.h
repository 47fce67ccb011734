#pragma once

#include "engine/runtime/Record.h"
#include "engine/skeleton/Armature.h"
#include "game/vfx/ParticleHolder.h"

#include <map>
#include <string>
#include <string_view>

namespace game {

/// The armature of the hero in use, with its effects and the places where boosters put theirs.
class HeroLook {
public:
    static constexpr std::string_view WALK = "walk";
    static constexpr std::string_view JUMP = "jump_fly";

    explicit HeroLook(engine::Record tuning);

    engine::Armature& armature() const { return *_armature; }
    const engine::ArmaturePtr& sharedArmature() const { return _armature; }
    ParticleHolder& particles() { return _particles; }
    /// The container on one of the bones "jet", "nitro", "shield", "headstart" and "boosterbkg".
    engine::Sprite& anchor(std::string_view bone) const { return *_anchors.at(bone); }
    /// What the rig is scaled by to have the hero's height.
    double scale() const;

    void setAnims(std::string_view walk, std::string_view jump);
    void playMovement(bool onGround) { play(onGround ? _walk : _jump); }
    void play(std::string_view animation, const engine::Armature::PlayOptions& options = {});
    /// Plays an animation that nothing replaces until `unlock`.
    void lock(std::string_view animation);
    void unlock() { _locked = false; }
    /// "stay" or "walk", unless it is there already or jumping.
    void stand(bool standing);
    /// 255 leaves the pictures as they are.
    void setGrey(int level);
    /// Gives a bone a display that was off it for a while, in the present grey.
    void restore(engine::ArmatureBone& bone, engine::DisplayObjectPtr display);

    /// Takes all effects off the armature.
    void clear();

private:
    void addEffects();
    void tint(engine::ArmatureBone& bone) const;

    engine::ArmaturePtr _armature;
    std::map<std::string_view, std::shared_ptr<engine::Sprite>> _anchors;
    ParticleHolder _particles;
    std::string _walk{WALK};
    std::string _jump{JUMP};
    bool _locked = false;
    engine::Color _grey = engine::WHITE;
    engine::Subscription _footsteps;
};

}  // namespace game
