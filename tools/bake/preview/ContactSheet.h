#pragma once

#include "bake/preview/PreviewOptions.h"
#include "bake/preview/Still.h"

namespace bake {

/// Captioned stills, laid out in rows that wrap.
class ContactSheet {
public:
    explicit ContactSheet(const PreviewOptions& options) : _options(options) {}

    /// Starts a new row. All stills get the same window, so that motion shows.
    void addStrip(std::vector<Still> stills);
    /// Continues the row.
    void addSingle(Still still);

    engine::Bitmap paint() const;

private:
    struct Cell {
        Still still;
        engine::Rect window;
        double zoom = 1;
        /// On the sheet, without the caption.
        engine::Rect place;
    };

    void addCell(Still still, const engine::Rect& window, double zoom, double minWidth);
    void breakRow();

    const PreviewOptions& _options;
    std::vector<Cell> _cells;
    engine::Point _pen;
    engine::Size _size;
};

}  // namespace bake
