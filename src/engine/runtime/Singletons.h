#pragma once

#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

/// The scope that owns every singleton and all class-wide state, so that a process can start and stop the
/// whole game many times. One exists at a time; it destroys its objects in reverse order of creation.
/// A class with a private constructor befriends `Singletons`.
class Singletons {
public:
    Singletons();
    ~Singletons();
    Singletons(const Singletons&) = delete;
    Singletons& operator=(const Singletons&) = delete;

    /// Null before creation, during the constructor and from the start of the destructor on.
    template <class T>
    static T* find() {
        return instance<T>;
    }

    /// Creates the one `T`, in place of an earlier one.
    template <class T, class... Args>
    static T& create(Args&&... args) {
        return adopt<T, T>(std::forward<Args>(args)...);
    }

    /// The same for an implementation that is to be found under its base class `T`.
    template <class T, class Implementation, class... Args>
    static Implementation& adopt(Args&&... args) {
        Singletons& scope = current();
        destroy<T>();
        auto* object = new Implementation(std::forward<Args>(args)...);
        instance<T> = object;
        scope._destroyers.push_back(&destroy<T>);
        return *object;
    }

    /// The one `T`, created on first use.
    template <class T>
    static T& get() {
        return instance<T> ? *instance<T> : create<T>();
    }

    /// The one `T`, which somebody must have created.
    template <class T>
    static T& require() {
        if (!instance<T>)
            throw std::logic_error(std::string("used before its creation: ") + __PRETTY_FUNCTION__);
        return *instance<T>;
    }

    template <class T>
    static void destroy() {
        if (T* object = std::exchange(instance<T>, nullptr)) {
            std::erase(current()._destroyers, &destroy<T>);
            delete object;
        }
    }

private:
    static Singletons& current();

    template <class T>
    static inline T* instance = nullptr;

    std::vector<void (*)()> _destroyers;
};

}  // namespace engine
