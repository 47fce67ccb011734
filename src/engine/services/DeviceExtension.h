#pragma once

#include "engine/services/NativeExtensions.h"

namespace engine {

/// Stands in for a phone's system pages: each of its functions opens an address.
class DeviceExtension : public ExtensionContext {
public:
    using Addresses = std::map<std::string, std::string, std::less<>>;

    /// By the name of the function.
    explicit DeviceExtension(Addresses addresses) : _addresses(std::move(addresses)) {}

    bool call(std::string_view function, std::optional<int> argument) override;

private:
    Addresses _addresses;
};

}  // namespace engine
