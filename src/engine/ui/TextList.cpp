/*
 * Shows labels as buttons and keeps the index of the selected one. The list asks `createRow` for
 * buttons and `fillRow` to dress them for an index, and a tap goes through `select`, which
 * refreshes the rows before it tells the listeners.
 */
#include "engine/ui/TextList.h"

#include "engine/ui/Button.h"
#include "engine/ui/Theme.h"

namespace engine::ui {

TextList::TextList(std::vector<std::string> labels) {
    setRows<Button>([this] { return createRow(); }, [this](Button& row, int index) { fillRow(row, index); });
    setLabels(std::move(labels));
}

void TextList::setLabels(std::vector<std::string> labels) {
    _labels = std::move(labels);
    _selectedIndex = -1;
    setRowCount(_labels.size());
}

std::shared_ptr<Button> TextList::createRow() {
    auto row = std::make_shared<Button>();
    // The handler holds a plain reference, since a shared pointer would make the button own
    // itself. The index is looked up at the tap, not fixed at creation.
    row->onTriggered([this, &button = *row] { select(indexOf(button)); });
    return row;
}

void TextList::fillRow(Button& row, int index) const {
    const ButtonSkins& skins = Theme::get().stock.row;
    row.setLabel(_labels[index]);
    // Only `up` is set, so the selected row looks the same while it is pressed.
    row.setSkins(index == _selectedIndex ? ButtonSkins{skins.down} : skins);
}

void TextList::select(int index) {
    // Until the next validation a row may still stand for a label that is gone.
    if (index == _selectedIndex || index >= rowCount())
        return;
    _selectedIndex = index;
    refresh();
    selectionChanged.emit(index);
}

}  // namespace engine::ui
