#include "platform/json/TypeInfo.h"

#include <atomic>
#include <cstdlib>
#include <cxxabi.h>

namespace platform::json {

std::string DemangledName(const std::type_info& type)
{
    int status = 0;
    char* text = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && text) ? text : type.name();
    std::free(text);
    return name;
}

std::uint32_t TypeInfo::NextIndex()
{
    static std::atomic<std::uint32_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}

} // namespace platform::json
