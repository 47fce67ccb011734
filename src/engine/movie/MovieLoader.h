#pragma once

#include "engine/movie/MovieClip.h"
#include "engine/runtime/Loader.h"

namespace engine {

class MovieLoader {
public:
    /// Reads and decodes a movie of the package on a worker, and hands over its root clip.
    static Subscription load(const std::string& path, std::function<void(Loaded<MovieClipPtr>)> done);

    /// The same at once, from the file's bytes. Throws `DecodeError` or `DataError`.
    static MovieClipPtr fromBytes(ByteView file);
    /// Throws as `fromBytes` would, but for what only the GPU can find; needs no GPU, so workers may call it.
    static void check(ByteView file);
};

}  // namespace engine
