#pragma once

#include "engine/display/TextFormat.h"
#include "engine/ui/Control.h"

namespace engine::ui {

/// Children one after the other, invisible ones included. Anchors at both edges across the line stretch a
/// child; other anchors mean nothing here.
struct Line {
    double gap = 0;
    double padding = 0;  ///< on all four sides
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Center;
};

/// A group of controls: laid out by their anchors, or as a row or a column.
class Container : public Control {
public:
    void setRowLayout(const Line& line = {}) { setLine(line, false); }
    void setColumnLayout(const Line& line = {}) { setLine(line, true); }

protected:
    Size measureContent() override;
    void draw() override;

private:
    void setLine(const Line& line, bool isColumn);
    /// Validates the children, and gives the size of their line without the padding.
    Size settleLine(Length width, Length height);

    std::optional<Line> _line;
    bool _isColumn = false;
};

}  // namespace engine::ui
