/*
 * Keeps rows only for the indices near the view and reuses those that leave it. New counts,
 * heights or data mark the list stale; commit then adds up the row tops and sets the content's
 * height, which the base class needs for the scroll range before it asks for the visible rows.
 * Scrolling alone skips that sum and fills only the rows that come in.
 */
#include "engine/ui/List.h"

namespace engine::ui {
namespace {

/// A row's frame may reach this far over its neighbours, so it is kept for as long as that can show.
constexpr double OVERHANG = 16;

}  // namespace

void List::setRowCount(std::size_t count) {
    _count = static_cast<int>(count);
    refresh();
}

void List::setRowHeight(double height) {
    setRowHeights([height](int) { return height; });
}

void List::setRowHeights(std::function<double(int)> heightOf) {
    _heightOf = std::move(heightOf);
    refresh();
}

void List::refresh() {
    _stale = true;
    invalidate();
}

int List::indexOf(const Control& row) const {
    for (const auto& [index, shown] : _rows)
        if (shown.get() == &row)
            return index;
    return -1;
}

void List::commit() {
    if (!_stale)
        return;
    _tops.assign(1, 0);
    for (int index = 0; index < _count; ++index)
        _tops.push_back(_tops.back() + _heightOf(index));
    content().setHeight(_tops.back());
}

void List::showVisibleContent() {
    ScrollContainer::showVisibleContent();
    const int first = std::max(indexAt(scrollPosition() - OVERHANG), 0);
    const int last = std::min(indexAt(scrollPosition() + height() + OVERHANG), _count - 1);
    retireRowsOutside(first, last);

    // Cleared before the rows are filled, so a refresh asked for by `_fill` counts for the next
    // round.
    const bool stale = std::exchange(_stale, false);
    for (int index = first; index <= last; ++index) {
        const bool fresh = !_rows.contains(index);
        const ControlPtr& row = fresh ? _rows[index] = takeRow() : _rows[index];
        row->setPosition({0, _tops[index]});
        row->setSize({width(), _tops[index + 1] - _tops[index]});
        // The rows from `first` up to this index are already there in order, so this position
        // keeps the children sorted by index.
        if (fresh)
            content().addChildAt(row, index - first);
        if (fresh || stale)
            _fill(*row, index);
    }
    content().validate();
}

// Row heights of 40, 60 and 50 give tops 0, 40, 100 and 150: a y of 39 is in row 0 and 40 in row
// 1. Above the list it gives -1 and from 150 on 3, which the caller clamps.
int List::indexAt(double y) const {
    return static_cast<int>(std::upper_bound(_tops.begin(), _tops.end(), y) - _tops.begin()) - 1;
}

void List::retireRowsOutside(int first, int last) {
    std::erase_if(_rows, [&](const auto& entry) {
        const auto& [index, row] = entry;
        if (index >= first && index <= last)
            return false;
        row->removeFromParent();
        _spareRows.push_back(row);
        return true;
    });
}

ControlPtr List::takeRow() {
    if (_spareRows.empty())
        return _create();
    ControlPtr row = std::move(_spareRows.back());
    _spareRows.pop_back();
    return row;
}

}  // namespace engine::ui
