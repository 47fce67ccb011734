/*
 * Builds the frame, icon and caption of a row once, in the constructor; show only changes the
 * style and textures, so the same row can be given another entry by calling it again.
 */
#include "game/menu/trophies/TrophyItemRender.h"

#include "engine/ui/Container.h"
#include "game/menu/components/ListFrame.h"

using namespace engine::ui;

namespace game {

TrophyItemRender::TrophyItemRender() {
    _frame = place<Container>({.width = 860, .left = 0, .top = 0, .bottom = 0});
    _icon = _frame->place<Picture>({.left = 24, .centerY = 0});
    _itemLabel = _frame->place<Picture>({.maxWidth = 590, .left = 245, .centerY = 0});
}

void TrophyItemRender::show(const Data& data, int index, int rowCount) {
    _frame->setStyle(listFrameStyle(index, rowCount));
    _icon->setTexture(data.icon);
    _itemLabel->setTexture(data.caption);
}

}  // namespace game
