/*
 * Turns analytics records into readable log lines instead of sending them to a service. The public
 * entry points and the missing-record hook all end in Send, which finds the kind of record by
 * dynamic_cast and builds one text for it. A record that yields a line is answered true, and one
 * that does not is answered false. Either way the outcome goes through RecordSend of the base
 * class.
 */
#include "server/analytics/EditorAnalyticsProvider.h"

#include "kernel/assertions/Debug.h"
#include "server/analytics/DesignEvent.h"
#include "server/analytics/ErrorEvent.h"
#include "server/analytics/ResourceEvent.h"

#include <fmt/format.h>

namespace server::analytics {

void EditorAnalyticsProvider::Initialize() { Record("Initialize"); }
void EditorAnalyticsProvider::SetUserId(const std::string& userId) { Record("SetUserId(" + userId + ")"); }
void EditorAnalyticsProvider::SetCurrencyCode(const std::string& code) { Record("SetCurrencyCode(" + code + ")"); }
void EditorAnalyticsProvider::Resume() { Record("Resume"); }
bool EditorAnalyticsProvider::SendEvent(const IEvent& analyticsEvent) { return Send(&analyticsEvent); }
bool EditorAnalyticsProvider::SendMissingEvent() { return Send(nullptr); }

// A null pointer stands for a missing record. The casts are tried in order and the first match
// wins, so a kind derived from DesignEvent is logged as a design event.
bool EditorAnalyticsProvider::Send(const IEvent* e)
{
    if (e == nullptr) return RecordSend(e, "nothing", false);
    std::string line;
    if (auto* design = dynamic_cast<const DesignEvent*>(e)) {
        std::string categories;
        // The slash goes in front of each category but the first: categories "shop" and "gold"
        // with the name "buy" give "shop/gold/buy".
        if (design->Categories())
            for (const auto& category : *design->Categories()) categories += (categories.empty() ? "" : "/") + category;
        line = categories.empty() ? "#Analytics# [Design -> " + design->Name() + "]"
                                  : "#Analytics# [Design -> " + categories + "/" + design->Name() + "]";
        // Parameters follow in the sender's order, one "key:value" per line, and the optional
        // value comes last on a line of its own.
        if (design->Parameters())
            for (const auto& [key, value] : *design->Parameters()) line += "\n" + key + ":" + value;
        if (design->Value()) line += "\n" + fmt::format("{}", *design->Value());
    } else if (auto* resource = dynamic_cast<const ResourceEvent*>(e)) {
        line = fmt::format("#Analytics# [Resource -> {}{} {} in {} ({})",
                           resource->OperationType() == ResourceEvent::EType::Addition ? "+" : "-",
                           resource->ResourceAmount(), resource->ResourceType(), resource->ItemId(),
                           resource->ItemType());
    } else if (auto* error = dynamic_cast<const ErrorEvent*>(e)) {
        line = "#Analytics# [Error -> " + error->Name() + ": " + error->Message;
    } else {
        // Other kinds leave no log line, only the recorded outcome.
        return RecordSend(e, "nothing", false);
    }
    kernel::Debug::Log(line);
    return RecordSend(e, "log line", true);
}

} // namespace server::analytics
