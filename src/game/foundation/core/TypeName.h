// A type's name as it is written in the source, with its namespaces.
#pragma once

#include <string>
#include <typeinfo>

std::string TypeName(const std::type_info& type);
