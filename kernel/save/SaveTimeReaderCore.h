/*
 * Adapts the server clock to the time interface the save code reads, with the clock coming from
 * the constructor or the container.
 */
#pragma once

#include "kernel/save/ISaveTimeReader.h"
#include "platform/di/IInjectable.h"

#include <memory>

namespace server {
class ServerTimeController;
}

namespace kernel {

// The save's clock is the server clock.
class SaveTimeReaderCore final : public ISaveTimeReader, public platform::di::IInjectable {
public:
    SaveTimeReaderCore() = default;
    // Takes the clock directly, without a container; a later Inject replaces it.
    explicit SaveTimeReaderCore(std::shared_ptr<server::ServerTimeController> clock)
        : _serverTimeController(std::move(clock))
    {
    }

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    std::int32_t GetCurrentTimestamp() override;

private:
    // Null after default construction until Inject runs.
    std::shared_ptr<server::ServerTimeController> _serverTimeController;
};

} // namespace kernel
