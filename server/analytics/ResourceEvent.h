/*
 * Holds one resource change as a value fixed at construction: strings are taken by value and moved
 * in, and afterwards they can only be read. The direction sits in the operation type, while the
 * amount is kept exactly as given, with no check of sign or range.
 */
#pragma once

#include "server/analytics/IEvent.h"

#include <cstdint>
#include <string>
#include <utility>

namespace server::analytics {

// A resource the player gained or spent.
class ResourceEvent : public IEvent {
public:
    // These numbers are positions in the name table behind ToString, so a new value needs its name
    // at the same place there.
    enum class EType : int32_t { Addition = 0, Substraction = 1 };

    ResourceEvent(EType operationType, std::string itemType, std::string itemId, int32_t resourceAmount,
                  std::string resourceType)
        : _operationType(operationType),
          _itemType(std::move(itemType)),
          _itemId(std::move(itemId)),
          _resourceAmount(resourceAmount),
          _resourceType(std::move(resourceType))
    {
    }

    EType OperationType() const { return _operationType; }
    const std::string& ItemType() const { return _itemType; }
    const std::string& ItemId() const { return _itemId; }
    int32_t ResourceAmount() const { return _resourceAmount; }
    const std::string& ResourceType() const { return _resourceType; }

private:
    EType _operationType;
    std::string _itemType;
    std::string _itemId;
    int32_t _resourceAmount;
    std::string _resourceType;
};

// "Addition" or "Substraction"; any other value as its decimal digits.
std::string ToString(ResourceEvent::EType type);

} // namespace server::analytics
