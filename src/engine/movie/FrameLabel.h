#pragma once

#include <string>

namespace engine {

struct FrameLabel {
    std::string name;
    int frame;
};

}  // namespace engine
