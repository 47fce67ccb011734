#pragma once

#include "engine/ui/List.h"

namespace engine::ui {

class Button;

/// A list of texts in the stock look, of which a tap selects one.
class TextList : public List {
public:
    explicit TextList(std::vector<std::string> labels = {});

    /// Clears the selection.
    void setLabels(std::vector<std::string> labels);

    /// With the new index. A tap on the row that is selected changes nothing.
    Signal<int> selectionChanged;

private:
    std::shared_ptr<Button> createRow();
    void fillRow(Button& row, int index) const;
    void select(int index);

    std::vector<std::string> _labels;
    int _selectedIndex = -1;
};

}  // namespace engine::ui
