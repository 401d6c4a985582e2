/*
 * Keeps one record per type in a mutex-guarded map that is never erased from, so equal types yield
 * equal pointers.
 */
#include "platform/di/TypeInfo.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace platform::di {

std::string Demangle(const char* mangled)
{
    int status = 0;
    // __cxa_demangle allocates with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    // A name that cannot be demangled is returned as it came.
    return status == 0 && text ? std::string(text.get()) : std::string(mangled);
}

const TypeInfo* TypeOf(const std::type_info& type)
{
    static std::mutex mutex;
    static std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> interned;
    std::lock_guard lock(mutex);
    auto& slot = interned[std::type_index(type)];
    if (!slot) {
        slot = std::make_unique<TypeInfo>(TypeInfo{std::type_index(type), Demangle(type.name())});
    }
    return slot.get();
}

} // namespace platform::di
