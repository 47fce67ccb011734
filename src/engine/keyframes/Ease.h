#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// How a value travels to a key. docs/content.md describes each.
enum class Ease { InOut, In, Out, Linear, Hold, Back, Anticipate, Elastic, Bounce, Smooth };

std::optional<Ease> easeByName(std::string_view name);

/// The share of the way done at the share `t` of the time; some eases leave 0..1 on the way.
/// `Smooth` needs the neighbouring keys, which only a track has: here it is linear.
double applyEase(Ease ease, double t);

}  // namespace engine
