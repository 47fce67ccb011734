#include "engine/keyframes/PartTextures.h"

#include "engine/runtime/Json.h"

namespace engine {
namespace {

TexturePtr textureOf(const Part& part, std::span<const TextureAtlas> pages) {
    for (const TextureAtlas& page : pages) {
        if (TexturePtr texture = page.getTexture(part.name))
            return texture;
    }
    throw DataError("the atlas lacks the part \"" + part.name + "\"");
}

}  // namespace

std::vector<TexturePtr> texturesOf(const std::vector<Part>& parts, std::span<const TextureAtlas> pages) {
    std::vector<TexturePtr> textures;
    textures.reserve(parts.size());
    for (const Part& part : parts)
        textures.push_back(textureOf(part, pages));
    return textures;
}

}  // namespace engine
