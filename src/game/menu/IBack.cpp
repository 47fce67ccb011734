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

}  // namespace game
