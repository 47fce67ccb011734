#pragma once

#include "game/menu/SwfLoader.h"

namespace game {

/// A gate, with the player's stars against those that it asks for.
class UnlockLevelInfo : public SwfLoader {
public:
    UnlockLevelInfo(int currentStar, int requiredStar)
        : SwfLoader("swf/menu/unlock.swf"), _currentStar(currentStar), _requiredStar(requiredStar) {}

protected:
    void addClip() override;

private:
    void playOnceThenIdle(const engine::MovieClipPtr& clip);

    int _currentStar;
    int _requiredStar;
    engine::Subscription _plateFrames;
};

}  // namespace game
