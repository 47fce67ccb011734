#pragma once

#include <deque>
#include <functional>

#include "engine/movie/MovieClip.h"

namespace game {

/// Plays frame ranges of movies, one after another.
class MovieQueue {
public:
    using Callback = std::function<void()>;

    /// `callback` runs in every frame while the range plays, and at its end. It may push and clear.
    void push(engine::MovieClipPtr movie, int start, int finish, Callback callback = {});
    /// Stops the movie that plays where it stands.
    void clear();

private:
    struct Entry {
        engine::MovieClipPtr movie;
        int start;
        int finish;
        Callback callback;
    };

    void playHead();
    void onFrame();

    std::deque<Entry> _clips;
    engine::Subscription _frames;  // active while the head plays
};

}  // namespace game
