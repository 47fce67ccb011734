#pragma once

#include <array>

#include "game/menu/SwfLoader.h"

namespace game {

/// The movie of the player's lives, in which the one just lost empties.
class YouLoosePanel : public SwfLoader {
public:
    YouLoosePanel();

    /// After a `refill` no life is being lost.
    void initLives(bool refill = false);

protected:
    void onMovieLoaded(engine::MovieClipPtr movie) override;
    void enterFrameHandler() override;

private:
    std::array<engine::MovieClipPtr, 5> _lives;  // each full on its first frame and empty on its last
    engine::MovieClipPtr _emptying;
};

}  // namespace game
