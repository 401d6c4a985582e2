#pragma once

#include "coresystems/gacha/GachaPrizesModel.h"
#include "kernel/messaging/IMessageBusEvent.h"

#include <utility>
#include <vector>

namespace coresystems {

// Bus event: the prizes of a successful chest-opening or spin call, published also when the list is empty.
struct EventGachaCallSuccessful : kernel::IMessageBusEvent {
    std::vector<GachaPrizesModel> prizes;

    EventGachaCallSuccessful() = default;
    explicit EventGachaCallSuccessful(std::vector<GachaPrizesModel> prizeList)
        : prizes(std::move(prizeList))
    {
    }
};

} // namespace coresystems
