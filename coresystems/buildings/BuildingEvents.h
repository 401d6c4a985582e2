/*
 * Announce a created or finished building by shared pointer, so the event keeps the building alive
 * and handlers reach the same object, not a copy.
 */
#pragma once

#include "kernel/messaging/IMessageBusEvent.h"

#include <memory>

namespace coresystems {

class Building;

struct BuildingCreatedEvent : kernel::IMessageBusEvent {
    explicit BuildingCreatedEvent(std::shared_ptr<Building> b) : building(std::move(b)) {}
    std::shared_ptr<Building> building;
};

struct BuildingFinishedEvent : kernel::IMessageBusEvent {
    explicit BuildingFinishedEvent(std::shared_ptr<Building> b) : building(std::move(b)) {}
    std::shared_ptr<Building> building;
};

} // namespace coresystems
