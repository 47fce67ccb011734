#pragma once

#include "engine/display/Texture.h"
#include "engine/movie/MovieClip.h"
#include "engine/movie/MovieData.h"

namespace engine {

struct MovieClip::Library {
    MovieData data;
    /// One for each of the data's parts.
    std::vector<TexturePtr> textures;
};

}  // namespace engine
