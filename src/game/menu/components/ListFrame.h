#pragma once

#include "game/menu/GameTheme.h"

namespace game {

/// The style of a row's frame: the first and the last close the list off.
inline const char* listFrameStyle(int index, int rowCount) {
    if (index == 0)
        return GameTheme::SCROLL_ITEM_TOP;
    return index == rowCount - 1 ? GameTheme::SCROLL_ITEM_BOTTOM : GameTheme::SCROLL_ITEM_MIDDLE;
}

}  // namespace game
