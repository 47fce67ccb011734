/*
 * Reads a font's two files and decodes the picture in a loader job, then builds the texture and
 * registers the font in the job's callback.
 */
#include "game/core/InitBitmapFont.h"

#include "engine/codec/Bitmap.h"
#include "engine/display/BitmapFont.h"
#include "engine/runtime/Json.h"
#include "engine/runtime/Logger.h"
#include "engine/runtime/Runtime.h"

using namespace engine;

namespace game {
namespace {

constexpr Logger logger{"InitBitmapFont"};

struct FontFiles {
    Bitmap picture;
    Bytes glyphs;
};

/// Texts in a font that failed are drawn with the outline font.
void registerFont(const std::string& name, Loaded<FontFiles> files) {
    // Starts as the loader's error and is replaced when building the font throws, so the one
    // warning below serves both kinds of failure.
    std::string cause = files.error;
    try {
        if (files)
            return BitmapFont::registerFont(
                name,
                std::make_shared<BitmapFont>(Texture::fromBitmap(files->picture), asText(files->glyphs)));
    } catch (const DataError& error) {
        cause = error.what();
    }
    logger.warn("Failed to load font/{0}.png with font/{0}.fnt: {1}", name, cause);
}

}  // namespace

InitBitmapFont::InitBitmapFont(const std::string& name) {
    Runtime& runtime = Runtime::get();
    // The callback may run after the constructor has returned, so both lambdas copy the strings
    // they need. The member keeps the subscription for as long as this object lives.
    _pending = runtime.loader().run<FontFiles>(
        [&package = runtime.package(), stem = "font/" + name] {
            Bitmap picture = decodePicture(package.read(stem + ".png"));
            return FontFiles{std::move(picture), package.read(stem + ".fnt")};
        },
        [name](Loaded<FontFiles> files) { registerFont(name, std::move(files)); });
}

}  // namespace game
