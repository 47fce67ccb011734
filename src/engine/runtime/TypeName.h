#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// As the source spells it, with its namespaces.
std::string typeName(const std::type_info& type);

}  // namespace engine
