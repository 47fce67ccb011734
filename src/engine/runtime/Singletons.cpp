/*
 * Holds the pointer to the one living scope, which the constructor claims and the destructor gives
 * up.
 */
#include "engine/runtime/Singletons.h"

namespace engine {

namespace {
Singletons* currentScope = nullptr;
}

Singletons::Singletons() {
    if (currentScope)
        throw std::logic_error("there is already a scope of singletons");
    currentScope = this;
}

Singletons::~Singletons() {
    // Each destroyer takes its own entry off the list, which ends this loop. It does so through
    // current(), so the scope must stay registered until the list is empty.
    while (!_destroyers.empty())
        _destroyers.back()();
    currentScope = nullptr;
}

Singletons& Singletons::current() {
    if (!currentScope)
        throw std::logic_error("there is no scope of singletons");
    return *currentScope;
}

}  // namespace engine
