#include "game/core/InitBitmapFont.h"

#include "engine/codec/Bitmap.h"
#include "engine/display/BitmapFont.h"
#include "engine/runtime/Json.h"
#include "engine/runtime/Runtime.h"

using namespace engine;

namespace game {
namespace {

struct FontFiles {
    Bitmap picture;
    Bytes glyphs;
};

std::shared_ptr<const BitmapFont> makeFont(const FontFiles& files) {
    try {
        return std::make_shared<BitmapFont>(Texture::fromBitmap(files.picture), asText(files.glyphs));
    } catch (const DataError&) {
        return nullptr;
    }
}

}  // namespace

InitBitmapFont::InitBitmapFont(const std::string& name) {
    Runtime& runtime = Runtime::get();
    _pending = runtime.loader().run<FontFiles>(
        [&package = runtime.package(), stem = "font/" + name] {
            Bitmap picture = decodePicture(package.read(stem + ".png"));
            return FontFiles{std::move(picture), package.read(stem + ".fnt")};
        },
        [name](Loaded<FontFiles> files) {
            if (auto font = files ? makeFont(*files) : nullptr)
                BitmapFont::registerFont(name, std::move(font));
        });
}

}  // namespace game
