#pragma once

#include "game/run/hud/ArmCache.h"
#include "game/run/hud/BoosterBar.h"
#include "game/run/hud/FreeRunBusterBar.h"
#include "game/run/hud/FreeRunScore.h"
#include "game/run/hud/MultipleScoreHud.h"
#include "game/run/hud/PauseButton.h"
#include "game/run/hud/PlayerStat.h"
#include "game/run/hud/StageProgress.h"
#include "game/run/hud/TutorialPopup.h"

namespace game {

class GameState;

/// All that a run shows over its world.
class RunHud {
public:
    explicit RunHud(GameState& state);
    ~RunHud();

    /// In every frame, also while the world stands still.
    void updateProgress(double seconds);
    void update(double seconds);
    void setVisible(bool visible);

    void setBooster(double lifetime, std::string_view icon);
    void showBoosterPopup(std::string_view type);
    /// Within the state: over the world, under the pause screen.
    engine::Sprite& popUpLayer() const { return *_popUps; }
    TutorialPopup& tutorial() const { return *_tutorial; }

    PlayerStat playerStat;
    BoosterBar boosterBar;
    std::optional<StageProgress> stageProgress;  ///< of a campaign level
    std::optional<FreeRunScore> freeRunScore;
    std::optional<FreeRunBusterBar> freeRunBusterBar;
    std::optional<MultipleScoreHud> multipleScoreHud;
    ArmCache armCache;
    PauseButton pauseButton;

private:
    void removeBoosterPopup();

    GameState& _state;
    bool _visible = true;
    std::shared_ptr<engine::Sprite> _popUps;
    std::shared_ptr<TutorialPopup> _tutorial;
    engine::ArmaturePtr _boosterPopup;
    engine::Subscriptions _boosterPopupEvents;
};

}  // namespace game
