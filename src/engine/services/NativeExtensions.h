#pragma once

#include "engine/runtime/Signal.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A line to code of the platform: calls by name go in, status codes come out.
class ExtensionContext {
public:
    virtual ~ExtensionContext() = default;

    /// Throws `std::invalid_argument` for a function that the extension lacks.
    virtual bool call(std::string_view function, std::optional<int> argument = {}) = 0;

    Signal<std::string_view> status;
};

/// The extensions that the host has installed, by identifier.
class NativeExtensions {
public:
    using Factory = std::function<std::unique_ptr<ExtensionContext>()>;

    static NativeExtensions& get();

    /// In place of an earlier one. An empty factory takes the extension away.
    void install(const std::string& id, Factory factory) { _factories[id] = std::move(factory); }
    /// Null for an extension that is not installed.
    std::unique_ptr<ExtensionContext> createContext(std::string_view id) const;

private:
    std::map<std::string, Factory, std::less<>> _factories;
};

}  // namespace engine
