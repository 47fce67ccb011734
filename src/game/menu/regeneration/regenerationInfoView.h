#pragma once

#include "game/menu/SwfLoader.h"

#include <array>

namespace game {

/// The five life slots, and the countdown to the next life. `completed` also comes when the countdown has
/// finished hiding for a life that arrives.
class regenerationInfoView : public SwfLoader {
public:
    regenerationInfoView() : SwfLoader("swf/menu/regeneration.swf") {}

    /// Fills those of the first `count` slots that are still empty.
    void showLives(unsigned count);
    void animShowTimer();
    void setTimer(unsigned seconds);

    /// A life starts arriving.
    engine::Signal<> changed;

protected:
    void addClip() override;
    void removeClip() override;
    void enterFrameHandler() override;

private:
    /// Plays the countdown panel from a label to the next one, and leaves it on "view".
    void playTimer(std::string_view label, std::function<void()> done);
    void writeTimer() const;

    std::array<engine::MovieClipPtr, 5> _lives;
    engine::MovieClipPtr _clock;
    engine::MovieClipPtr _timerAnim;
    engine::Subscription _timerFrames;
    unsigned _seconds = 0;
};

}  // namespace game
