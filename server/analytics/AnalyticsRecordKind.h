#pragma once

#include "server/analytics/IEvent.h"

#include <string>

namespace server::analytics {

// The record's own type name without namespaces ("ResourceEvent"), or "null" for a missing record.
std::string AnalyticsRecordKind(const IEvent* analyticsEvent);

} // namespace server::analytics
