#include "engine/services/HouseAd.h"

#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/movie/MovieLoader.h"
#include "engine/runtime/Logger.h"

namespace engine {

namespace {
constexpr Logger logger{"HouseAd"};
}

bool HouseAd::backOut() {
    const auto& shown = Stage::get().systemLayer().children();
    const auto ad = shown.empty() ? nullptr : std::dynamic_pointer_cast<HouseAd>(shown.back());
    if (ad)
        ad->closeTapped.emit();
    return ad != nullptr;
}

void HouseAd::load(const std::string& moviePath, std::function<void(bool)> done) {
    _loading =
        MovieLoader::load(moviePath, [this, moviePath, done = std::move(done)](Loaded<MovieClipPtr> movie) {
            if (movie) {
                _movie = std::move(*movie);
                _movie->stopAll();
            } else {
                logger.warn("Failed to load {0}: {1}", moviePath, movie.error);
            }
            done(static_cast<bool>(movie));
        });
}

void HouseAd::open() {
    Stage& stage = Stage::get();
    add<Quad>(stage.stageWidth(), stage.stageHeight(), BLACK);
    addChild(_movie);
    _movie->setPosition({stage.stageWidth() / 2, stage.stageHeight() / 2});
    _movie->gotoAndStop(1);
    _movie->playAll();
    stage.systemLayer().addChild(shared_from_this());

    // On this layer only what listens takes a touch.
    _whileOpen += touched.connect([](const Touch&) {});
    forwardTaps("close", closeTapped);
    forwardTaps("visit", visitTapped);
    _whileOpen += _movie->enterFrame.connect([this] {
        if (_movie->currentFrame() == _movie->totalFrames())
            ended.emit();
    });
}

void HouseAd::close() {
    _whileOpen.clear();
    if (_movie)
        _movie->stopAll();
    removeChildren();
    dispose();
}

void HouseAd::forwardTaps(std::string_view childName, const Signal<>& to) {
    if (const DisplayObjectPtr zone = _movie->getChildByName(childName))
        _whileOpen += zone->clicked.connect([&to] { to.emit(); });
}

}  // namespace engine
