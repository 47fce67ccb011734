#pragma once

#include "engine/ui/ScrollContainer.h"

#include <map>

namespace engine::ui {

/// Scrolling rows, of which only those in view exist: one that scrolls out is used again for another index.
/// The owner keeps the data.
///
///     list->setRows<ShopRow>([] { return std::make_shared<ShopRow>(); },
///                            [this](ShopRow& row, int index) { row.show(_items[index]); });
///     list->setRowHeight(123);
///     list->setRowCount(_items.size());
class List : public ScrollContainer {
public:
    /// `fill` gets a row that has been added to the list and has its size, and must set all of it.
    template <class Row>
    void setRows(std::function<std::shared_ptr<Row>()> create, std::function<void(Row&, int index)> fill) {
        _create = std::move(create);
        _fill = [fill = std::move(fill)](Control& row, int index) { fill(static_cast<Row&>(row), index); };
    }

    int rowCount() const { return _count; }
    void setRowCount(std::size_t count);
    void setRowHeight(double height);
    void setRowHeights(std::function<double(int index)> heightOf);
    /// The data has changed: the rows in view are filled again.
    void refresh();

    /// The index that a row now shows; -1 for one that is not in use.
    int indexOf(const Control& row) const;

protected:
    void commit() override;
    void showVisibleContent() override;

private:
    int indexAt(double y) const;
    void retireRowsOutside(int first, int last);
    ControlPtr takeRow();

    std::function<ControlPtr()> _create;
    std::function<void(Control&, int)> _fill;
    std::function<double(int)> _heightOf = [](int) { return 48; };
    int _count = 0;
    bool _stale = true;
    std::vector<double> _tops;  // of each row, and then the bottom of the last
    std::map<int, ControlPtr> _rows;
    std::vector<ControlPtr> _spareRows;
};

}  // namespace engine::ui
