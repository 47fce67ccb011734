#pragma once

#include "engine/display/Texture.h"
#include "engine/runtime/Record.h"
#include "engine/skeleton/Armature.h"

namespace game {

/// The pieces of a horizontal strip.
struct TiledTextures {
    engine::TexturePtr start;
    engine::TexturePtr middle;
    engine::TexturePtr end;
};

/// Turns the view description of a preset into what shows it, from the loaders of the current run.
/// Whatever is missing is logged.
class ViewFabric {
public:
    /// Pixels by which neighbouring tiles overlap, so that no seam shows between them.
    static constexpr int FIX_OFFSET = 4;

    /// A placeholder when the atlas lacks the picture; null for a view without "texture".
    static engine::DisplayObjectPtr createTexture(engine::Record view);
    /// A pooled armature, stretched to `size` when the view is a "scale_anim"; null when there is none.
    static engine::ArmaturePtr createAnim(engine::Record view, std::optional<engine::Size> size = {});

    static std::optional<TiledTextures> getTiledTexturesDict(engine::Record view);
    /// Adds a strip for an object of that length, centred on y = `offsetY`, reaching out `offsetX` at both
    /// ends.
    static void fillTiledTexture(engine::DisplayObjectContainer& sprite, const TiledTextures& textures,
                                 double length, double offsetX, double offsetY);

    /// Of the marker "bounds", which is hidden from now on, or else of the whole display, as if that lay on
    /// the stage. It takes the display from its parent: measure before placing it.
    static engine::Rect getViewBounds(engine::Armature& armature);
    /// The view offset that centres those bounds on the object.
    static engine::Point getImageOffsetByBounds(engine::Armature& armature);

    /// The animation files that objects of a preset use, those of its own bullet among them.
    static std::vector<std::string> getAnimByPreset(engine::Record preset);
    /// The animated pictures and the explosions of the hero's and the turrets' bullets, which no preset
    /// names.
    static std::vector<std::string> getCommonBulletAnims();
    /// Every animation file that a run loads: those of all presets, that of the hero who runs, and the free
    /// run's own pieces of the HUD only for a free run.
    static std::vector<std::string> getAllAnimSwf(std::string_view heroFile, bool freeRun);
};

}  // namespace game
