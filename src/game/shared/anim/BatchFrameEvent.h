#pragma once

#include <string>

namespace game {

/// Playback has crossed a labelled frame.
struct BatchFrameEvent {
    const std::string& frameLabel;
};

}  // namespace game
