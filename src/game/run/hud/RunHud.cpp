/*
 * Assembles the HUD by the kind of run: a free run gets a score and the booster offer, a campaign
 * level its progress bar. `updateProgress` copies the hero's position or the score from the state,
 * while `update` advances the animations. `_visible` remembers the last `setVisible`, so that a
 * booster bar or popup that arrives later follows it.
 */
#include "game/run/hud/RunHud.h"

#include "engine/skeleton/ArmatureClock.h"
#include "game/run/BoosterManager.h"
#include "game/run/FreeRunLevel.h"
#include "game/run/GameState.h"
#include "game/run/Hero.h"
#include "game/run/hud/PopupComboManager.h"

namespace game {

using namespace engine;

RunHud::RunHud(GameState& state)
    : _state(state), _popUps(state.Sprite::add<Sprite>()), _tutorial(_popUps->add<TutorialPopup>()) {
    // Touches pass through the pop-ups to what lies beneath.
    _popUps->touchable = false;
    if (state.isFreeRun()) {
        freeRunScore.emplace();
        freeRunBusterBar.emplace();
    } else {
        stageProgress.emplace(state.getLevel().getLength());
    }
}

RunHud::~RunHud() {
    removeBoosterPopup();
    // `find` is used instead of `getInstance`, so that tearing down does not create the manager
    // just to clear it.
    if (auto* praise = Singletons::find<PopupComboManager>())
        praise->clear();
    _popUps->removeFromParent();
}

void RunHud::updateProgress(double seconds) {
    if (stageProgress) {
        stageProgress->updateAnim(seconds);
        stageProgress->updateStage(_state.getHero().x());
    }
    // In a level that is not a free run the cast yields null and no score is set.
    if (const auto* course = dynamic_cast<FreeRunLevel*>(&_state.getLevel()); course && freeRunScore)
        freeRunScore->setScore(course->getTotalScores());
}

void RunHud::update(double seconds) {
    playerStat.update(seconds);
    boosterBar.update(seconds);
    if (freeRunBusterBar)
        freeRunBusterBar->update(seconds);
    if (multipleScoreHud)
        multipleScoreHud->update(seconds);
    if (auto* praise = Singletons::find<PopupComboManager>())
        praise->update(seconds);
}

void RunHud::setVisible(bool visible) {
    _visible = visible;
    playerStat.show(visible);
    boosterBar.show(visible);
    if (freeRunBusterBar)
        freeRunBusterBar->show(visible);
    if (stageProgress)
        stageProgress->show(visible);
    if (freeRunScore)
        freeRunScore->show(visible);
    pauseButton.show(visible);
    // The popup is made invisible but not removed, so it keeps its place on the clock and still
    // ends by itself.
    if (_boosterPopup)
        _boosterPopup->display()->visible = visible;
}

void RunHud::setBooster(double lifetime, std::string_view icon) {
    boosterBar.setBooster(lifetime, icon);
    // The bar shows only with time left, so this must follow `setBooster`; while the HUD is hidden
    // the bar stays off the stage.
    boosterBar.show(_visible);
}

void RunHud::showBoosterPopup(std::string_view type) {
    // The old popup goes first, even when the new type has none, so two never overlap and the old
    // one's events cannot remove the new one.
    removeBoosterPopup();
    _boosterPopup = BoosterManager::get().getBoosterPopupArm(type);
    if (!_boosterPopup)
        return;
    _boosterPopupEvents +=
        _boosterPopup->completed.connect([this](const std::string&) { removeBoosterPopup(); });
    // The clock's subscription is kept with the completion's, so clearing the events also stops
    // the popup from advancing.
    _boosterPopupEvents += ArmatureClock::add(_boosterPopup);
    _boosterPopup->display()->setPosition({312, 48});
    _boosterPopup->display()->visible = _visible;
    _boosterPopup->play("show", {.loops = 1});
    _popUps->addChild(_boosterPopup->display());
}

void RunHud::removeBoosterPopup() {
    _boosterPopupEvents.clear();
    // The member is emptied first and the local pointer holds the armature until its display is
    // off the layer. With no popup up, nothing happens.
    if (const ArmaturePtr popUp = std::exchange(_boosterPopup, nullptr))
        popUp->display()->removeFromParent();
}

}  // namespace game
