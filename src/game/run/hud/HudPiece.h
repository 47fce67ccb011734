#pragma once

#include "engine/skeleton/Armature.h"

namespace game {

/// A part of the HUD. It lies on the stage itself, above the run, and leaves with this object.
class HudPiece {
public:
    /// From the run's files, showing only the chosen hero's pictures (`HeroPictures`). Throws `DataError`
    /// when it cannot be built: there is no run without its HUD.
    static engine::ArmaturePtr takeArmature(std::string_view name);
    /// What a bone shows, in the armature's space; empty when there is no such bone.
    static engine::Rect markerOf(engine::Armature& armature, std::string_view boneName);

    HudPiece(const HudPiece&) = delete;
    HudPiece& operator=(const HudPiece&) = delete;

    void show(bool on);
    void hide() { show(false); }
    bool isVisible() const { return _display->parent() != nullptr; }

protected:
    explicit HudPiece(engine::DisplayObjectPtr display) : _display(std::move(display)) {}
    explicit HudPiece(engine::ArmaturePtr armature)
        : _anim(std::move(armature)), _display(_anim->display()) {}
    ~HudPiece();

    engine::Armature& anim() const { return *_anim; }
    engine::DisplayObject& display() const { return *_display; }
    void centreAcross();
    /// Shows `content` on a bone until the armature goes back to its pool.
    void fillBone(std::string_view boneName, engine::DisplayObjectPtr content);

private:
    engine::ArmaturePtr _anim;
    engine::DisplayObjectPtr _display;
    engine::ArmatureBone* _filledBone = nullptr;
    engine::DisplayObjectPtr _oldBone;
};

}  // namespace game
