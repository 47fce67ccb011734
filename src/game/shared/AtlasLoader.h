#pragma once

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/TextureAtlas.h"

namespace game {

/// Loads one texture atlas and hands out its pieces. Without an atlas it answers null, and may load again.
class AtlasLoader {
public:
    /// An ".atf" file beside the ".png" is read in its place. `done` (may be empty) runs once when the load
    /// has ended, also after a failure, which is logged; it may destroy the loader. Destroying the loader
    /// before that abandons the load.
    void load(const std::string& picturePath, const std::string& xmlPath, std::function<void()> done = {});

    engine::TexturePtr getTexture(std::string_view name) const;
    /// A new image of a piece, named as it is or as "assets/<name>.png".
    std::shared_ptr<engine::Image> getAsset(std::string_view name) const;
    /// What stands in for a missing texture.
    static std::shared_ptr<engine::Quad> getMissingAsset();

    const std::shared_ptr<const engine::TextureAtlas>& atlas() const { return _atlas; }
    bool isLoader() const { return _atlas != nullptr; }
    /// After a load that failed: which file, and why.
    const std::string& failure() const { return _failure; }

    /// Ends a pending load, calling its `done`, and lets go of the atlas.
    void dispose();

private:
    struct Files;

    void report(const Files& files);
    void build(const Files& files);
    void logFailure(const std::string& path, std::string_view cause);
    void cleanUp();

    std::string _pngName;
    std::string _xmlName;
    std::string _failure;
    std::function<void()> _doneCB;
    std::shared_ptr<const engine::TextureAtlas> _atlas;
    engine::Subscription _pending;
};

}  // namespace game
