/*
 * Takes a run through its phases, from Running to Settled, by way of Won or Offering. `gameOver`
 * is the gate: a win goes to `celebrate`, a loss to a rescue offer or straight to
 * `gameOverWithoutCondition`. A paid rescue returns the phase to Running, so that a later end
 * counts again. The other ways meet in `onEnd`, which banks the nuts while the run's statistic and
 * level are still at hand, clears the stage and opens the result screen. Prices are paid from that
 * same statistic, under "coin".
 */
#include "game/run/RunEnding.h"

#include "engine/runtime/Logger.h"
#include "engine/runtime/Saturating.h"
#include "engine/runtime/Uncaught.h"
#include "game/core/Campaign.h"
#include "game/core/Main.h"
#include "game/core/PlayerData.h"
#include "game/core/TaskManager.h"
#include "game/core/sounds/BrakkoSounds.h"
#include "game/menu/MenuState.h"
#include "game/run/BoosterManager.h"
#include "game/run/FreeRunLevel.h"
#include "game/run/GameState.h"
#include "game/run/Hero.h"
#include "game/run/hud/RunHud.h"
#include "game/shared/Params.h"

#include "game/menu/results/FreeRunResultMenu.h"
#include "game/menu/results/LooseScreenMenu.h"
#include "game/menu/results/WinScreenMenu.h"

namespace game {

using namespace engine;

namespace {

constexpr Logger logger{"GameState"};

double counter(std::string_view taskName) {
    return GameState::getLevelStatistic().getValueByActionType(LevelStatistic::DEACTIVATE, taskName);
}

int taken(std::string_view taskName) {
    return toInt(counter(taskName));
}

int runNuts() {
    return taken("coin");
}

void removingLife() {
    PlayerData& profile = PlayerData::get();
    // Raised to at least 1 before the subtraction, since an unsigned 0 would wrap round: 1 and 0
    // both give 0.
    const unsigned lives = std::max(profile.lives(), 1U) - 1;
    profile.setLives(lives);
    if (lives == 0)
        Main::logEvent("Lives finish");
    logger.info("Removing life. Lives left: {0}", lives);
}

}  // namespace

RunEnding::RunEnding(GameState& state)
    : _state(state), _lastChanceCost(Params::get().integer("lastChancePrice")) {}

void RunEnding::finishCross(bool win) {
    _finishRun = true;
    _finishWin = win;
    _state.camera().follows = false;
    _state.camera().target.reset();
}

void RunEnding::checkFinish() {
    // The crossing and the end of its animation are reported separately, and both are needed.
    // Asking again later does no harm, as `gameOver` turns away once the phase has left Running.
    if (_finishRun && _finishAnimationFinish)
        gameOver(_finishWin, false);
}

void RunEnding::gameOver(bool win, bool force) {
    // A hero that dies past the exit has won all the same.
    if (isUnderWay() || (!win && _finishRun))
        return;
    BrakkoSounds::get().background(false);
    BoosterManager::get().freeBooster(true);
    if (win)
        celebrate();
    else if (force || !offersRescue() || !guarded([this] { offerRescue(); }))
        gameOverWithoutCondition();  // also when the offer cannot be built: a loss, never a frozen run
}

bool RunEnding::offersRescue() const {
    // A free run can be rescued again and again, a campaign level once, and only if it allows
    // buying energy.
    return _state.isFreeRun() || (_state.getLevel().buyEnergyAllow() && _lastChanceCount == 0);
}

void RunEnding::update(double seconds) {
    if (_lastChance)
        _lastChance->update(seconds);
}

bool RunEnding::declineRescue() {
    if (!_lastChance)
        return false;
    _lastChance->onCancel();
    return true;
}

void RunEnding::celebrate() {
    // `onEnd` tells a win from a loss by this phase alone, so it is set before anything can lead
    // there.
    _phase = Phase::Won;
    _state.setPaused(true);
    const std::string level = _state.getLevel().getLevelName();
    if (PlayerData::get().getLevelRun(level) == 1)
        Main::logEvent("Finish campaign First Try " + level);
    Main::logEvent("Finish campaign " + level);
    Main::getInst().showLoading();

    TaskManager& tasks = TaskManager::get();
    if (isCampaignLevel()) {
        PlayerData::get().completeLevel(level);
        tasks.checkTasks();
        for (const auto& [id, done] : tasks.justMadeTasks())
            logger.info("task with id {0} {1}", id, done ? "completed" : "failed");
    }
    // With a progress bar the end waits for its animation; without one nothing would call back, so
    // the run ends at once.
    if (auto& bar = _state.hud().stageProgress)
        _barFinished = bar->playAnim("finish", [this] { onEnd(); });
    else
        onEnd();
}

void RunEnding::offerRescue() {
    const int price = _state.isFreeRun() ? _lastChanceCost : Params::get().integer("lastChanceCampaignPrice");
    _lastChance = std::make_unique<LastChancePopup>(price);
    // Set only after the popup exists: if building it throws, the phase is still Running and
    // `gameOver` settles the run as a loss.
    _phase = Phase::Offering;
    _state.setPaused(true);
    _answers.clear();
    _answers += _lastChance->accepted.connect([this] { restoreGame(); });
    _answers += _lastChance->declined.connect([this] { gameOverWithoutCondition(); });
}

void RunEnding::restoreGame() {
    // Read before the price is paid, so that a rescue is paid only when it can be given.
    const double energy = Params::get()["hero"].number("energy") / 3;
    // When the player cannot pay, the popup stays open and the phase stays Offering, so the offer
    // can still be declined.
    if (!(_state.isFreeRun() ? restoreGameFreeRun() : restoreGameCampagn()))
        return BrakkoSounds::get().menuClickUnavailibleButton();
    BrakkoSounds::get().background();
    // Raised only after payment; for a campaign level this closes the way to a second offer.
    ++_lastChanceCount;
    _lastChance.reset();
    _phase = Phase::Running;
    _state.getHero().setEnergy(energy);
    _state.setPaused(false);
}

bool RunEnding::restoreGameCampagn() {
    PlayerData& profile = PlayerData::get();
    // A negative price counts as 0, as the cast to unsigned would make it huge.
    const auto price = static_cast<unsigned>(std::max(Params::get().integer("lastChanceCampaignPrice"), 0));
    // The profile's gears go first and the run's nuts cover the rest. At a price of 50 with 30
    // gears, 20 must come from the run: with 15 nuts nothing is taken and the answer is false,
    // with 25 the rescue is paid and 5 are left.
    const unsigned fromProfile = std::min(price, profile.gears());
    const auto fromRun = static_cast<int>(price - fromProfile);
    if (fromRun > runNuts())
        return false;
    profile.addGears(-static_cast<std::int64_t>(fromProfile));
    spendRunNuts(fromRun);
    const std::string level = _state.getLevel().getLevelName();
    // The letter after the underscore is Cyrillic.
    Main::logEvent("Rescue_\u0421ampaign", {{"Level", level}, {"Restart_Count", profile.getLevelRun(level)}});
    return true;
}

bool RunEnding::restoreGameFreeRun() {
    if (runNuts() < _lastChanceCost)
        return false;
    spendRunNuts(_lastChanceCost);
    // Each rescue doubles the price of the next: 100, 200, 400. The product is a double, so the
    // doubling itself cannot overflow an int.
    _lastChanceCost = toInt(2.0 * _lastChanceCost);
    Main::logEvent("Rescue free run", {{"Count", _lastChanceCount + 1}});
    return true;
}

void RunEnding::spendRunNuts(int nuts) {
    // Spending is booked as a negative pickup, so `bankNuts` later finds the reduced count without
    // knowing of the rescue.
    if (nuts != 0)
        GameState::getLevelStatistic().actionApplied(LevelStatistic::DEACTIVATE, "coin", -nuts);
    _state.updateCog(toUnsigned(counter("coin")));
}

void RunEnding::gameOverWithoutCondition() {
    _lastChance.reset();
    Main::getInst().showLoading();
    removingLife();
    onEnd();
}

void RunEnding::onEnd() {
    // The old phase is read and replaced in one step, as Settled no longer tells whether the run
    // was won.
    const bool won = std::exchange(_phase, Phase::Settled) == Phase::Won;
    bankNuts();
    _state.getHero().stopMovement();
    _state.getLevel().clear(_state);
    _state.killAllObjects();
    _state.setPaused(false);
    Main::getInst().playing = true;
    showResult(won);
}

void RunEnding::bankNuts() const {
    PlayerData& profile = PlayerData::get();
    // A free run counts on from the player's nuts.
    double nuts = counter("coin");
    if (_state.isFreeRun()) {
        logger.info("starsPerLevel = {0}", taken("star"));
        profile.setStars(saturatingAdd(profile.stars(), taken("star")));
    } else {
        // With 40 gears and 10 nuts picked up, a campaign level counts 10 and needs the 40 added;
        // a free run's counter already stands at 50.
        nuts += profile.gears();
    }
    profile.setGears(toUnsigned(nuts));
    logger.info("gears = {0}", profile.gears());
    logger.info("stars = {0}", Campaign::get().calcStars());
}

void RunEnding::showResult(bool won) const {
    // A level played outside the campaign leaves the campaign's progress alone, even when it is
    // won.
    if (!_state.isFreeRun() && !isCampaignLevel())
        TaskManager::get().clearTasks();
    else if (won)
        advanceCampaign();

    const char* screen = nullptr;
    if (const auto* course = dynamic_cast<FreeRunLevel*>(&_state.getLevel())) {
        FreeRunResultMenu::initData(course->getTotalScores(), taken("chest") > 0);
        screen = MenuState::RUN_RESULT;
    } else if (won) {
        const Campaign::LevelStars stars =
            Campaign::get().calcStarsForLevel(Campaign::get().getCurLevelIdx());
        // True only when this win brought a new star and all three are now complete; replaying a
        // level that had all three gives `just` = 0 and so false.
        WinScreenMenu::initData(stars.just > 0 && stars.completed == 3);
        screen = MenuState::WIN;
    } else {
        LooseScreenMenu::initData();
        screen = MenuState::LOSS;
    }
    Main::getInst().setState(std::make_shared<MenuState>(screen));
}

void RunEnding::advanceCampaign() const {
    PlayerData& profile = PlayerData::get();
    // Replaying an early level never sets the player back: index 2 with the profile at 7 stays 7,
    // while index 7 gives 8. After the last level there is no path for the next index, and the
    // profile keeps its value.
    const int next = std::max(profile.currentLevel(), Campaign::get().getCurLevelIdx() + 1);
    if (Campaign::get().getLevelPathById(next))
        profile.setCurrentLevel(next);
    TaskManager::get().setLevelStatistic(GameState::getLevelStatistic());
    TaskManager::get().updateValue();
}

bool RunEnding::isCampaignLevel() const {
    const Campaign& campaign = Campaign::get();
    // The level's name is compared with a path, so a level counts only if it is the campaign's
    // current one and tasks are active.
    return TaskManager::get().getActiveTasks() &&
           campaign.getLevelPathById(campaign.getCurLevelIdx()) == _state.getLevel().getLevelName();
}

}  // namespace game
