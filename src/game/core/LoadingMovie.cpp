/*
 * Covers the stage with a movie inside a holder sprite, which exists before the movie is read.
 * Whether the holder has a parent is the only record of being shown. `showWithHint` notes the
 * movie's frame and starts a check in every frame, which emits the signal when the movie stands at
 * another one; `hide` ends that check and takes the holder off.
 */
#include "game/core/LoadingMovie.h"

#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/movie/MovieLoader.h"
#include "engine/runtime/Logger.h"
#include "engine/runtime/Runtime.h"

namespace game {

using namespace engine;

namespace {

constexpr Logger logger{"LoadingMovie"};
constexpr const char* MOVIE_FILE = "swf/loading.swf";
constexpr Size MOVIE_SIZE{960, 640};

// The frames of the clip "hint".
constexpr int HINT_FRAME = 1;
constexpr int START_UP_FRAME = 2;

}  // namespace

LoadingMovie::LoadingMovie(Signal<>& shown) : _shown(shown), _holder(std::make_shared<Sprite>()) {
    // Listening is what keeps a touch from falling through to a button that cannot be seen.
    _touchShield = _holder->touched.connect([](const Touch&) {});
}

LoadingMovie::~LoadingMovie() {
    // The holder is shared with the layer it was added to, so it is taken off explicitly.
    _holder->removeFromParent();
}

void LoadingMovie::start() {
    _loader = MovieLoader::load(MOVIE_FILE, [this](Loaded<MovieClipPtr> movie) {
        if (movie)
            setContent(*movie);
        else
            logger.error("Failed to load file {0} ({1})", MOVIE_FILE, movie.error);
    });
    putOnTop();
}

void LoadingMovie::showWithHint(const std::string& hint) {
    // A repeated call keeps the running check, since a second connection would emit the signal
    // twice a frame.
    if (!_frameCheck.active())
        _frameCheck = Runtime::get().enterFrame.connect([this](double) { checkProgress(); });
    putOnTop();
    if (!_content)
        return;
    // Noted before the movie plays, so that movement is measured from the frame first seen.
    _startFrame = _content->currentFrame();
    _content->playAll();
    setHint(hint);
}

void LoadingMovie::hide() {
    _frameCheck.cancel();
    if (!showing())
        return;
    if (_content)
        _content->stopAll();
    _holder->removeFromParent();
}

bool LoadingMovie::showing() const {
    return _holder->parent() != nullptr;
}

void LoadingMovie::setContent(MovieClipPtr content) {
    _content = std::move(content);
    _holder->addChild(_content);
    if (const MovieClipPtr hint = _content->child("hint"))
        hint->gotoAndStop(START_UP_FRAME);
    // The movie may arrive after `hide`; it is then kept ready but does not play unseen.
    if (!showing())
        _content->stopAll();
}

void LoadingMovie::putOnTop() {
    Stage& stage = Stage::get();
    // Fits the width and centres the height. A stage of 960 by 540 gives scale 1 and y = (540 -
    // 640) / 2 = -50, which cuts 50 off the top and the bottom.
    const double scale = stage.stageWidth() / MOVIE_SIZE.width;
    _holder->setScale(scale);
    _holder->setY((stage.stageHeight() - MOVIE_SIZE.height * scale) / 2);
    stage.movieLayer().addChild(_holder);
}

void LoadingMovie::setHint(const std::string& hint) {
    const MovieClipPtr clip = _content->child("hint");
    if (!clip)
        return;
    clip->gotoAndStop(HINT_FRAME);
    const MovieClipPtr holder = clip->child("text");
    if (const auto field = holder ? holder->child<TextField>("text") : nullptr)
        field->setText(hint);
}

void LoadingMovie::checkProgress() const {
    // A movie that is missing or cannot move must not hold up the run that waits for it.
    const bool canMove = _content && _content->isPlaying() && _content->totalFrames() > 1;
    // A movie that loops back to its start frame emits nothing in that one frame.
    if (!canMove || _content->currentFrame() != _startFrame)
        _shown.emit();
}

}  // namespace game
