#include "game/menu/garage/AvatarLoader.h"

#include "engine/movie/MovieLoader.h"
#include "engine/runtime/Logger.h"

using namespace engine;

namespace game {

namespace {
constexpr Logger logger{"AvatarLoader"};
}

AvatarLoader::AvatarLoader(Callback onLoaded, Callback onTap, const std::string& url, std::string id)
    : _id(std::move(id)) {
    _loading = MovieLoader::load(url, [this, url, onLoaded = std::move(onLoaded),
                                       onTap = std::move(onTap)](Loaded<MovieClipPtr> movie) {
        if (!movie)
            return logger.warn("Failed to load {0}: {1}", url, movie.error);
        _view = std::move(*movie);
        onLoaded(*this);
        _taps = _view->clicked.connect([this, onTap] { onTap(*this); });
    });
}

}  // namespace game
