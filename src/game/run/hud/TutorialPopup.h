#pragma once

#include "engine/display/Sprite.h"

namespace game {

/// A hint over the running game, in place of the HUD. For a while nothing can take it away.
class TutorialPopup : public engine::Sprite {
public:
    static constexpr double WIDTH_BKG_TUTORIAL = 340;
    static constexpr double OFFSET_BKG_TUTORIAL = 15;
    static constexpr double OFFSET_TOP_TEXT = 163;

    /// On any `side` but "left" the picture is mirrored.
    void showTutorial(std::string_view textureName, double hideDelay, std::string_view side,
                      const std::string& text);
    /// False while it is locked.
    bool hideTutorial();
    void unconditionalRemoveTutorial() { removeChildren(); }

private:
    engine::Subscription _hideLock;
};

}  // namespace game
