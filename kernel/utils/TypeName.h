#pragma once

#include <string>
#include <typeinfo>

namespace kernel {

// The qualified C++ name of a type ("kernel::EnumBaseType"), for log texts.
std::string DemangledName(const std::type_info& type);

template <class T>
std::string TypeName() { return DemangledName(typeid(T)); }

} // namespace kernel
