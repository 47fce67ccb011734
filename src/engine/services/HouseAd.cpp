#include "engine/services/HouseAd.h"

#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/movie/MovieLoader.h"
#include "engine/runtime/Heap.h"
#include "engine/runtime/Logger.h"
#include "engine/runtime/Runtime.h"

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
    _moviePath = moviePath;
    _loading = Runtime::get().loader().run<Bytes>(
        [&package = Runtime::get().package(), moviePath] {
            Bytes file = package.read(moviePath);
            MovieLoader::check(file);  // a damaged file fails here rather than when it is shown
            return file;
        },
        [this, done = std::move(done)](Loaded<Bytes> file) {
            if (file)
                _file = std::move(*file);
            else
                logger.warn("Failed to load {0}: {1}", _moviePath, file.error);
            done(static_cast<bool>(file));
        });
}

bool HouseAd::prepare() {
    try {
        _movie = MovieLoader::fromBytes(_file);
        _movie->stopAll();
        return true;
    } catch (const std::exception& failure) {
        logger.warn("Failed to show {0}: {1}", _moviePath, failure.what());
        return false;
    }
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
    if (_movie) {
        _movie->stopAll();
        // A tap on the movie may be what closes it.
        std::exchange(_movie, nullptr)->dispose();
    }
    removeChildren();
    dispose();
    // The movie's timelines lie in many small blocks, whose pages go back to the system only when asked.
    Runtime::get().defer(heap::trim);
}

void HouseAd::forwardTaps(std::string_view childName, const Signal<>& to) {
    if (const DisplayObjectPtr zone = _movie->getChildByName(childName))
        _whileOpen += zone->clicked.connect([&to] { to.emit(); });
}

}  // namespace engine
