#include "server/analytics/AnalyticsRecordKind.h"

#include "kernel/utils/TypeName.h"

#include <mutex>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

namespace server::analytics {

std::string AnalyticsRecordKind(const IEvent* analyticsEvent)
{
    if (analyticsEvent == nullptr) return "null";
    // Every record sent names its kind: each type is demangled once.
    static std::mutex mutex;
    static std::unordered_map<std::type_index, std::string> names;
    std::lock_guard lock(mutex);
    auto [it, fresh] = names.try_emplace(std::type_index(typeid(*analyticsEvent)));
    if (fresh) {
        std::string name = kernel::DemangledName(typeid(*analyticsEvent));
        const auto colons = name.rfind("::");
        it->second = colons == std::string::npos ? name : name.substr(colons + 2);
    }
    return it->second;
}

} // namespace server::analytics
