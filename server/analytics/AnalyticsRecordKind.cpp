#include "server/analytics/AnalyticsRecordKind.h"

#include "kernel/utils/TypeName.h"

#include <typeinfo>

namespace server::analytics {

std::string AnalyticsRecordKind(const IEvent* analyticsEvent)
{
    if (analyticsEvent == nullptr) return "null";
    std::string name = kernel::DemangledName(typeid(*analyticsEvent));
    const auto colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

} // namespace server::analytics
