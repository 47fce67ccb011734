/*
 * Demangles a type's name through the C++ ABI, whose result is malloc'ed and so released with
 * free, and falls back to the raw name when that fails.
 */
#include "engine/runtime/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string typeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> plain(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return plain ? plain.get() : type.name();
}

}  // namespace engine
