/*
 * Passes the back key to the topmost pop-up and reports whether one dealt with it; the two
 * functions differ over a pop-up that is no `IBack`.
 */
#include "game/menu/IBack.h"

#include "engine/ui/PopUpManager.h"

using namespace engine;

namespace game {

bool backOutOfPopUp() {
    const ui::ControlPtr popUp = ui::PopUpManager::get().topPopUp();
    if (!popUp)
        return false;
    if (auto* answering = dynamic_cast<IBack*>(popUp.get()))
        answering->onBack();
    else
        ui::PopUpManager::get().removePopUp(*popUp);
    return true;
}

bool backToAnsweringPopUp() {
    const ui::ControlPtr popUp = ui::PopUpManager::get().topPopUp();
    // With no pop-up open this casts a null pointer, which gives null.
    auto* answering = dynamic_cast<IBack*>(popUp.get());
    if (answering)
        answering->onBack();
    return answering != nullptr;
}

}  // namespace game
