/*
 * Swaps one call type for a derived one without touching the code that asks for it. On injection
 * the object registers itself in the call factory under ORIGINAL_CALL; each later request for that
 * type reaches CreateCall, which resolves a NEW_CALL from the container.
 */
#pragma once

#include "platform/di/PlaceholderFactory.h"
#include "server/calls/CallFactory.h"
#include "server/calls/ICallCreator.h"

#include <memory>
#include <type_traits>

namespace server {

// Makes the factory answer a NEW_CALL wherever ORIGINAL_CALL is asked for. NEW_CALL derives from
// ORIGINAL_CALL and is bound in the container by the module that installs the overwrite.
template <class ORIGINAL_CALL, class NEW_CALL>
class CallFactoryOverwrite : public platform::di::PlaceholderFactory<ORIGINAL_CALL>,
                             public ICallCreator,
                             public std::enable_shared_from_this<CallFactoryOverwrite<ORIGINAL_CALL, NEW_CALL>> {
    // The factory casts the made call back to ORIGINAL_CALL, so an unrelated type would fail there
    // at run time; this stops it at compile time.
    static_assert(std::is_base_of_v<ORIGINAL_CALL, NEW_CALL>, "the new call must derive from the original one");

public:
    static platform::di::NeedList Needs()
    {
        return {platform::di::Need::Of<CallFactory>(), platform::di::Need::Of<NEW_CALL>()};
    }
    platform::di::NeedList GetNeeds() const override { return Needs(); }

    void Inject(platform::di::Container& container) override
    {
        platform::di::PlaceholderFactory<ORIGINAL_CALL>::Inject(container);
        _container = container.weak_from_this();
        auto factory = container.Resolve<CallFactory>();
        callFactory = factory;
        // The key is the original type and the flag is true, so an existing creator is replaced
        // without an error. A creator added later for the same type would replace this one in
        // turn.
        if (factory)
            factory->template Add<ORIGINAL_CALL>(std::static_pointer_cast<ICallCreator>(this->shared_from_this()), true);
    }

    std::shared_ptr<CallBase> CreateCall() override
    {
        auto container = _container.lock();
        // With the container gone there is nothing to build from; the factory passes the null on
        // to its caller.
        if (!container) return nullptr;
        return container->template Resolve<NEW_CALL>();
    }

    std::weak_ptr<CallFactory> callFactory;

private:
    std::weak_ptr<platform::di::Container> _container;
};

} // namespace server
