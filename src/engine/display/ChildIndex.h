#pragma once

#include <stdexcept>

namespace engine {

/// `last` is the highest index allowed: for an insertion, the number of children.
inline void checkChildIndex(int index, int last) {
    if (index < 0 || index > last)
        throw std::out_of_range("Invalid child index");
}

}  // namespace engine
