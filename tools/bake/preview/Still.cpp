/*
 * Unites the boxes of a still's visible items, each mapped by its matrix and then cut by its clip,
 * which is already in the still's space.
 */
#include "bake/preview/Still.h"

using namespace engine;

namespace bake {

std::optional<Rect> Still::bounds(bool withMarkers) const {
    std::optional<Rect> all;
    for (const Item& item : items) {
        Rect box = item.matrix.apply(item.box);
        if (item.clip)
            box = box.intersected(*item.clip);
        // Pictures and texts count unless wholly transparent; markers count only on request.
        bool shows = item.picture || item.text ? item.alpha > 0 : withMarkers;
        if (shows && !box.empty())
            all = all ? all->united(box) : box;
    }
    return all;
}

}  // namespace bake
