#pragma once

#include "server/analytics/IEvent.h"

#include <string>

namespace server::analytics {

// The record's own type name without namespaces ("ResourceEvent"), or "null" for a missing record. The
// name is kept for the program's life.
const std::string& AnalyticsRecordKind(const IEvent* analyticsEvent);

} // namespace server::analytics
