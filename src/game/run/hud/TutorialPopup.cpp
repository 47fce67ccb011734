/*
 * Puts a picture with a text in the place of the HUD and holds it there for a minimum time. While
 * the lock timer runs, neither `hideTutorial` nor another `showTutorial` changes anything.
 */
#include "game/run/hud/TutorialPopup.h"

#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/runtime/Logger.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Label.h"
#include "game/menu/GameTheme.h"
#include "game/run/GameState.h"
#include "game/shared/LoaderProvider.h"

namespace game {

using namespace engine;

namespace {
constexpr Logger logger{"TutorialPopup"};
constexpr double TEXT_HEIGHT = 70;  // what the pictures leave free; a longer text shrinks
}  // namespace

void TutorialPopup::showTutorial(std::string_view textureName, double hideDelay, std::string_view side,
                                 const std::string& text) {
    // Clearing the old hint also brings the HUD back, so a missing texture below leaves the game
    // with its HUD and no hint.
    if (!hideTutorial())
        return;
    const TexturePtr texture = LoaderProvider::getInst().atlasLoader().getTexture(textureName);
    if (!texture)
        return logger.error("Texture not found: {0}", textureName);
    // The callback is empty because only the state of the subscription counts. A delay of 3
    // becomes 3000 here.
    _hideLock = Runtime::get().timers().after(hideDelay * 1000, [] {});
    GameState::current().hideHud();

    const auto picture = add<Image>(texture);
    const auto label = std::make_shared<ui::Label>(text, HAlign::Center, VAlign::Center);
    label->setStyle(GameTheme::LABLE_TUTORIAL_FONT);
    label->setSize({WIDTH_BKG_TUTORIAL, TEXT_HEIGHT});
    label->setPosition({OFFSET_BKG_TUTORIAL, OFFSET_TOP_TEXT});
    if (side != "left") {
        const double stageWidth = Stage::get().stageWidth();
        // The flip is around the picture's own origin, so it now extends to the left of its x and
        // has to start at the stage's right edge.
        picture->setScale(-1, 1);
        picture->setX(stageWidth);
        // The label is moved but not flipped. On a stage 800 wide it starts at 800 - 340 - 15 =
        // 445, which leaves the same margin of 15 on the right.
        label->setX(stageWidth - WIDTH_BKG_TUTORIAL - OFFSET_BKG_TUTORIAL);
    }
    addChild(label);
}

bool TutorialPopup::hideTutorial() {
    if (_hideLock.active())
        return false;
    removeChildren();
    GameState::current().showHud();
    return true;
}

}  // namespace game
