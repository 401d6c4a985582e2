#pragma once

#include "game/generators/IGeneratorEventsListener.h"
#include "game/generators/IGeneratorsSystem.h"
#include "game/idle/IIdleGeneratorEventsListener.h"
#include "platform/di/Container.h"

#include <memory>

namespace game::generators {

// Turns the idle module's level-up report into the generators module's one, for the generator of that id.
class IdleGeneratorEventsListener : public idle::IIdleGeneratorEventsListener, public platform::di::IInjectable {
public:
    using Interfaces = platform::di::TypeList<idle::IIdleGeneratorEventsListener>;

    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;
    void OnGeneratorLevelUp(idle::IdleGeneratorController& generator) override;

private:
    // Weak: the generators hold this listener, and the system holds the generators.
    std::weak_ptr<IGeneratorsSystem> _generatorsSystem;
    std::weak_ptr<IGeneratorEventsListener> _listener;
};

} // namespace game::generators
