#pragma once

#include "meta/cards/CardPorts.h"
#include "platform/di/IInjectable.h"
#include "platform/di/TypeInfo.h"

#include <memory>

namespace platform::di {
class Container;
}

namespace meta {

// The cards' way to the game's gacha spins. The spin system lives in the boot scene's container, so it is
// looked up at each launch rather than held.
class GachaSpinLauncher final : public IGachaSpinLauncher, public platform::di::IInjectable {
public:
    using Interfaces = platform::di::TypeList<IGachaSpinLauncher>;
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    void LaunchSpin(const std::string& spinId, SpinPrizesCallback onSuccess, SpinErrorCallback onError) override;

private:
    std::weak_ptr<platform::di::Container> _container;
};

} // namespace meta
