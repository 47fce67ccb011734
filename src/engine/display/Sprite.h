#pragma once

#include "engine/display/DisplayObjectContainer.h"

namespace engine {

/// A container with nothing to it but its children.
class Sprite : public DisplayObjectContainer {};

}  // namespace engine
