#include "game/menu/components/MovieQueue.h"

using namespace engine;

namespace game {

void MovieQueue::push(MovieClipPtr movie, int start, int finish, Callback callback) {
    _clips.push_back({std::move(movie), start, finish, std::move(callback)});
    playHead();
}

void MovieQueue::clear() {
    if (_frames.active())
        _clips.front().movie->stop();
    _frames.cancel();
    _clips.clear();
}

void MovieQueue::playHead() {
    if (_frames.active() || _clips.empty())
        return;
    const Entry& head = _clips.front();
    _frames = head.movie->enterFrame.connect([this] { onFrame(); });
    head.movie->gotoAndPlay(head.start);
}

void MovieQueue::onFrame() {
    const Entry head = _clips.front();
    if (head.movie->currentFrame() >= head.finish) {
        _frames.cancel();
        head.movie->stop();
        _clips.pop_front();
    }
    if (head.callback)
        head.callback();
    playHead();
}

}  // namespace game
