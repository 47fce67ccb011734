/*
 * Keeps a borrowed cairo context and a cache of picture surfaces, so that one painter can draw
 * many stills and convert each picture once.
 */
#pragma once

#include <map>

#include "bake/picture/Surface.h"
#include "bake/preview/Still.h"

namespace bake {

/// Draws stills with cairo, much as the game would.
class StillPainter {
public:
    // Only the context is kept, so `target` must outlive the painter.
    StillPainter(const Surface& target, bool withMarkers)
        : _context(target.context()), _withMarkers(withMarkers) {}

    /// `view` maps the still into the target.
    void paint(const Still& still, const engine::Matrix& view);
    // Takes the target's coordinates, with no view applied, as `caption` does.
    void fill(const engine::Rect& rect, unsigned color);
    void caption(const std::string& text, engine::Point baseline, unsigned color);

private:
    void paintItem(const Still::Item& item, const engine::Matrix& view);
    void paintPicture(const Picture& picture, double alpha);
    void paintText(const Still::Item& item);
    void paintGuides(const Still& still, const engine::Matrix& view);
    void setColor(unsigned color, double alpha = 1);
    void addRect(const engine::Rect& rect);

    cairo_t* _context;
    bool _withMarkers;
    // Keyed by address, not by name or content.
    std::map<const Picture*, Surface> _surfaces;
};

}  // namespace bake
