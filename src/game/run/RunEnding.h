#pragma once

#include "game/run/hud/LastChancePopup.h"

namespace game {

class GameState;

/// From the exit or a death to the result screen: the rescue offer, the lost life and what the profile keeps.
class RunEnding {
public:
    explicit RunEnding(GameState& state);

    /// From here on the camera stands and the result is certain; the run ends with `finishAnimationFinish`.
    void finishCross(bool win);
    void finishAnimationFinish() { _finishAnimationFinish = true; }
    bool isFinishing() const { return _finishRun; }
    /// After the objects' update: ends the run once the exit's animation is done.
    void checkFinish();

    /// Only the first end of a run counts; a rescue takes that back.
    void gameOver(bool win, bool force);
    void update(double seconds);
    /// False when no rescue is on offer.
    bool declineRescue();

    bool isUnderWay() const { return _phase != Phase::Running; }
    bool isOver() const { return _phase == Phase::Settled; }

private:
    enum class Phase { Running, Offering, Won, Settled };

    void celebrate();
    bool offersRescue() const;
    void offerRescue();
    void restoreGame();
    /// These two are false when the player cannot pay.
    bool restoreGameCampagn();
    bool restoreGameFreeRun();
    void spendRunNuts(int nuts);
    void gameOverWithoutCondition();
    void onEnd();
    void bankNuts() const;
    void showResult(bool won) const;
    void advanceCampaign() const;
    bool isCampaignLevel() const;

    GameState& _state;
    Phase _phase = Phase::Running;
    std::unique_ptr<LastChancePopup> _lastChance;
    engine::Subscriptions _answers;
    engine::Subscription _barFinished;
    int _lastChanceCost;
    int _lastChanceCount = 0;
    bool _finishRun = false;
    bool _finishWin = false;
    bool _finishAnimationFinish = false;
};

}  // namespace game
