#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

/// The names by which log lines and object names speak of a type, with dots between its namespaces.
namespace toolkit {

std::string FullTypeName(const std::type_info& type);

/// The name without its namespaces.
std::string ShortTypeName(const std::type_info& type);

}  // namespace toolkit
