/*
 * Builds the error text once, at construction, and keeps its parts for the accessors.
 */
#include "platform/di/ResolveError.h"

namespace platform::di {

std::string ResolveError::Describe(const std::string& contract, const std::string& id, const std::string& consumer,
                                   const std::string& detail)
{
    std::string text = "Unable to resolve " + contract;
    if (!id.empty()) {
        text += " with id \"" + id + "\"";
    }
    // An empty consumer marks a resolve asked from outside any object, printed as "(root)".
    text += " for " + (consumer.empty() ? std::string("(root)") : consumer);
    if (!detail.empty()) {
        text += ": " + detail;
    }
    return text;
}

// The base class is initialised first, so Describe reads the strings before they are moved.
ResolveError::ResolveError(std::string contract, std::string id, std::string consumer, std::string detail)
    : std::runtime_error(Describe(contract, id, consumer, detail)),
      _contract(std::move(contract)),
      _id(std::move(id)),
      _consumer(std::move(consumer))
{
}

} // namespace platform::di
