#include "server/analytics/AnalyticsRecordKind.h"

#include "kernel/utils/TypeName.h"

#include <mutex>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

namespace server::analytics {

const std::string& AnalyticsRecordKind(const IEvent* analyticsEvent)
{
    static const std::string kNull = "null";
    if (analyticsEvent == nullptr) return kNull;
    // Every record sent names its kind: each type is demangled once. The map's values stay where they
    // are as it grows.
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
