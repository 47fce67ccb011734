/*
 * Lays six pips over a bar picture once, after which setGrade only switches their visibility.
 */
#include "game/menu/shop/BoosterGrade.h"

#include "engine/ui/Picture.h"
#include "game/menu/GameTheme.h"

using namespace engine;
using namespace engine::ui;

namespace game {

namespace {
// From the lowest pip to the highest, in two staggered columns, so that index order is also the
// order of filling.
constexpr std::array<Point, 6> PIP_PLACES{{{3, 73}, {27, 58}, {3, 44}, {27, 29}, {3, 15}, {27, 0}}};
}

BoosterGrade::BoosterGrade() {
    setBackground(Skin::picture(GameTheme::texture("upgrade_bar")));
    setSize(background().naturalSize());
    for (std::size_t i = 0; i < _pips.size(); ++i)
        _pips[i] =
            place<Picture>({.width = 34, .height = 32, .left = PIP_PLACES[i].x, .top = PIP_PLACES[i].y},
                           GameTheme::texture("upgrade_bar_on"));
}

void BoosterGrade::setGrade(int nextGrade) {
    // A next grade of 3 shows two pips, 1 shows none, and 7 or more shows all six.
    for (int grade = 1; const ControlPtr& pip : _pips)
        pip->visible = grade++ < nextGrade;
}

}  // namespace game
