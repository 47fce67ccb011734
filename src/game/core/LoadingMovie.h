#pragma once

#include "engine/runtime/Signal.h"

#include <memory>
#include <string>

namespace engine {
class MovieClip;
class Sprite;
}  // namespace engine

namespace game {

/// The movie that covers the whole stage during start-up and while a run loads.
class LoadingMovie {
public:
    /// Emits `shown` in every frame after `showWithHint` in which the movie has visibly moved.
    explicit LoadingMovie(engine::Signal<>& shown);
    ~LoadingMovie();

    /// Reads the movie and puts it up without a hint, since no text can be looked up yet.
    void start();
    void showWithHint(const std::string& hint);
    void hide();
    bool showing() const;
    const engine::Sprite& view() const { return *_holder; }

private:
    void setContent(std::shared_ptr<engine::MovieClip> content);
    void putOnTop();
    void setHint(const std::string& hint);
    void checkProgress() const;

    engine::Signal<>& _shown;
    std::shared_ptr<engine::Sprite> _holder;
    std::shared_ptr<engine::MovieClip> _content;  // null until read, and for good when it cannot be
    int _startFrame = 0;
    engine::Subscription _loader;
    engine::Subscription _touchShield;
    engine::Subscription _frameCheck;
};

}  // namespace game
