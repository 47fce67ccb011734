#pragma once

#include "game/menu/SwfLoader.h"

namespace game {

/// The movie of a free run's score beside the best one before it, which celebrates a record.
class FreerunResultPanel : public SwfLoader {
public:
    FreerunResultPanel(int score, int bestBefore);

protected:
    void onMovieLoaded(engine::MovieClipPtr movie) override;

private:
    int _score;
    int _bestBefore;
};

}  // namespace game
