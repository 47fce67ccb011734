#include "engine/keyframes/Ease.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace engine {
namespace {

using std::numbers::pi;

constexpr std::pair<std::string_view, Ease> EASE_NAMES[] = {
    {"inOut", Ease::InOut},           {"in", Ease::In},           {"out", Ease::Out},
    {"linear", Ease::Linear},         {"hold", Ease::Hold},       {"back", Ease::Back},
    {"anticipate", Ease::Anticipate}, {"elastic", Ease::Elastic}, {"bounce", Ease::Bounce},
    {"smooth", Ease::Smooth},
};

double anticipate(double t) {
    constexpr double PULL = 1.7;  // pulls back by a tenth of the way
    return t * t * ((PULL + 1) * t - PULL);
}

double elastic(double t) {
    constexpr double SWINGS = 3;
    return 1 - std::pow(1 - t, 4) * std::cos(2 * pi * SWINGS * t);
}

/// A fall, then rebounds that each last half as long as the one before.
double bounce(double t) {
    constexpr double LENGTH = 2.75;  // in fall times: 1 + 1 + 1/2 + 1/4
    double time = t * LENGTH;
    if (time <= 1)
        return time * time;
    time -= 1;
    double flight = 1;
    while (time > flight && flight > 0.25) {
        time -= flight;
        flight /= 2;
    }
    return 1 - time * (flight - time);
}

}  // namespace

std::optional<Ease> easeByName(std::string_view name) {
    for (const auto& [known, ease] : EASE_NAMES) {
        if (known == name)
            return ease;
    }
    return std::nullopt;
}

double applyEase(Ease ease, double t) {
    switch (ease) {
    case Ease::InOut: return (1 - std::cos(pi * t)) / 2;
    case Ease::In: return t * t;
    case Ease::Out: return t * (2 - t);
    case Ease::Hold: return t < 1 ? 0 : 1;
    case Ease::Back: return 1 - anticipate(1 - t);
    case Ease::Anticipate: return anticipate(t);
    case Ease::Elastic: return elastic(t);
    case Ease::Bounce: return bounce(t);
    case Ease::Linear:
    case Ease::Smooth: break;
    }
    return t;
}

}  // namespace engine
