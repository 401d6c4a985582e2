#pragma once

#include "kernel/time/IServerTimeService.h"

#include <memory>

namespace server {
class ServerTimeController;
}

namespace game {

// The day clock's real time: the server clock, so save timestamps and the time away follow it.
class ServerTimeService final : public kernel::IServerTimeService {
public:
    explicit ServerTimeService(std::shared_ptr<server::ServerTimeController> timeController);
    std::int32_t ServerTimeStamp() const override;

private:
    std::shared_ptr<server::ServerTimeController> timeController;
};

} // namespace game
