/*
 * Looks the function's name up in the table of addresses and sends the player there; the argument
 * is ignored, and an unknown name throws.
 */
#include "engine/services/DeviceExtension.h"

#include "engine/services/Excursion.h"

#include <stdexcept>

namespace engine {

bool DeviceExtension::call(std::string_view function, std::optional<int>) {
    const auto address = _addresses.find(function);
    if (address == _addresses.end())
        throw std::invalid_argument("The device extension has no function " + std::string(function));
    Excursion::to(address->second);
    return true;
}

}  // namespace engine
