/*
 * Loads a movie for a control and keeps the two in step. Validation leads through `commit` to the
 * load, whose result replaces the old movie, is measured over all its frames and is then attached.
 * From there each frame event lays out the control and its parents and moves the movie to the
 * control's place. Whether the movie is on the layer is decided in `followCover` alone, from
 * `_hidden` and the pop-ups.
 */
#include "game/menu/SwfLoader.h"

#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/movie/MovieLoader.h"
#include "engine/runtime/Logger.h"
#include "engine/ui/PopUpManager.h"
#include "game/core/HeroPictures.h"

using namespace engine;

namespace game {
namespace {

constexpr Logger logger{"SwfLoader"};

}  // namespace

Rect SwfLoader::boundsOverAllFrames(MovieClip& movie) {
    const int noted = movie.currentFrame();
    movie.gotoAndStop(1);
    // Measured in the movie's own coordinates, so its place and scale on the stage do not count.
    // Frames are numbered from 1, and a movie of one frame skips the loop.
    Rect bounds = movie.getBounds(&movie);
    for (int frame = 2; frame <= movie.totalFrames(); ++frame) {
        movie.gotoAndStop(frame);
        bounds = bounds.united(movie.getBounds(&movie));
    }
    movie.gotoAndStop(noted);
    return bounds;
}

DisplayObjectPtr SwfLoader::getChildByInstanceName(const DisplayObjectContainer& container,
                                                   std::string_view instanceName) {
    for (const DisplayObjectPtr& child : container.children()) {
        if (child->name == instanceName)
            return child;
        if (const auto* inner = dynamic_cast<const DisplayObjectContainer*>(child.get()))
            if (DisplayObjectPtr found = getChildByInstanceName(*inner, instanceName))
                return found;
    }
    return nullptr;
}

SwfLoader::SwfLoader(std::string source)
    : _popUps(ui::PopUpManager::get().changed.connect([this] {
          if (onStage())
              followCover();
      })),
      _source(std::move(source)) {}

SwfLoader::~SwfLoader() {
    // The movie is a child of the stage's movie layer, not of this control, so it would stay there
    // after the control has gone.
    if (_movieClip)
        _movieClip->removeFromParent();
}

void SwfLoader::setSource(std::string source) {
    if (source == _source)
        return;
    _source = std::move(source);
    _isLoaded = false;
    // Forces a load even if the source is back at the one last loaded: after A, B, A without a
    // validation between, the two would match and `_isLoaded` would stay false.
    _lastURL.reset();
    invalidate();
}

void SwfLoader::hide() {
    _hidden = true;
    followCover();
}

void SwfLoader::show() {
    _hidden = false;
    followCover();
}

void SwfLoader::followCover() {
    if (!_movieClip)
        return;
    if (_hidden || ui::PopUpManager::get().covers(*this))
        _movieClip->removeFromParent();
    else if (!_movieClip->parent())
        Stage::get().movieLayer().addChild(_movieClip);
}

void SwfLoader::setPadding(double all) {
    for (double* margin : {&_paddingTop, &_paddingRight, &_paddingBottom, &_paddingLeft})
        setMargin(*margin, all);
}

void SwfLoader::setMargin(double& margin, double value) {
    margin = value;
    invalidate();
}

void SwfLoader::commit() {
    if (_lastURL != _source && onStage())
        commitData();
}

void SwfLoader::commitData() {
    _lastURL = _source;
    // A late result for the previous source must not replace the movie of this one.
    _loader.cancel();
    if (_source.empty()) {
        dropMovie();
        return;
    }
    _loader = MovieLoader::load(_source, [this](Loaded<MovieClipPtr> movie) {
        if (movie)
            onMovieLoaded(std::move(*movie));
        else
            onLoadFailed(movie.error);
    });
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): `addClip` may drop every other owner
void SwfLoader::onMovieLoaded(MovieClipPtr movie) {
    dropMovie();
    _movieClip = movie;
    HeroPictures::showChosen(*movie);
    _clipRect = initClipRect();
    movie->play();
    addClip();
    // Until its first frame, by when the layout has made room for it.
    movie->visible = false;
    // Listeners to `completed` may have dropped the movie within `addClip`.
    if (_movieClip)
        placeMovie();
}

void SwfLoader::onLoadFailed(const std::string& error) {
    logger.error("Failed to load movie {0}: {1}", _source, error);
    dropMovie();
    // `_lastURL` still names the failed source, so this validation does not try the load again.
    invalidate();
    failed.emit(error);
}

void SwfLoader::addClip() {
    _frames = _movieClip->enterFrame.connect([this] { enterFrameHandler(); });
    // `show` would clear `_hidden`, so a panel that was hidden during the load skips it.
    if (!_hidden)
        show();
    // Set before the signal, so that listeners find the panel loaded.
    _isLoaded = true;
    invalidate();
    completed.emit();
}

void SwfLoader::dropMovie() {
    if (_movieClip)
        removeClip();
}

void SwfLoader::removeClip() {
    _movieClip->stopAll();
    _movieClip->dispose();
    _frames.cancel();
    _movieClip.reset();
    _clipRect.reset();
    _isLoaded = false;
}

void SwfLoader::enterFrameHandler() {
    _movieClip->visible = true;
    placeMovie();
}

void SwfLoader::placeMovie() {
    // Frames come before layout, so a change of size would otherwise show the movie in its old place.
    for (DisplayObject* object = this; object; object = object->parent())
        if (auto* control = dynamic_cast<Control*>(object))
            control->validate();
    // Validation may run `commit`, which drops the movie if the source is now empty.
    if (_movieClip)
        _movieClip->setPosition(localToGlobal(position()));
}

Size SwfLoader::measureContent() {
    Size size = _clipRect ? _clipRect->size() : Size{};
    // A clip of 200 by 100 with a fixed height of 50 gets the width 200 * 50 / 100 = 100, which
    // keeps its proportions. An empty clip is passed over, as its sides are divisors here.
    if (_clipRect && !_clipRect->empty()) {
        if (fixedHeight())
            size.width *= *fixedHeight() / _clipRect->height;
        if (fixedWidth())
            size.height *= *fixedWidth() / _clipRect->width;
    }
    return {size.width + _paddingLeft + _paddingRight, size.height + _paddingTop + _paddingBottom};
}

void SwfLoader::onRemovedFromStage() {
    // Otherwise a load that ends later would attach a movie for a control that has left the stage.
    _loader.cancel();
    dropMovie();
}

std::optional<int> SwfLoader::findFrame(std::string_view label) const {
    // Needs a loaded movie, as `_movieClip` is used untested.
    const std::optional<int> frame = _movieClip->frameOf(label);
    if (!frame)
        logMissing("label", label);
    return frame;
}

void SwfLoader::setClipText(const MovieClipPtr& clip, std::string_view text) const {
    if (!clip)
        return;
    auto* field =
        clip->children().empty() ? nullptr : dynamic_cast<TextField*>(clip->children().front().get());
    if (field)
        field->setText(text);
    else
        logMissing("text field in", clip->name.empty() ? clip->symbolName() : clip->name);
}

void SwfLoader::setFieldText(std::string_view instanceName, std::string_view text) const {
    if (const auto field = findChild<TextField>(instanceName))
        field->setText(text);
}

void SwfLoader::logMissing(std::string_view kind, std::string_view missingName) const {
    logger.error("Movie {0} has no {1} \"{2}\"", _source, kind, missingName);
}

}  // namespace game
