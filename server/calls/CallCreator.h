#pragma once

#include "platform/di/PlaceholderFactory.h"
#include "server/calls/CallFactory.h"
#include "server/calls/ICallCreator.h"

#include <memory>

namespace server {

// The creator of call type T (base of each call's nested Factory). Bound as a non-lazy factory
// single, it registers itself in the call factory once the container has injected it, and builds
// every call it is asked for through the container, injected.
template <class T>
class CallCreator : public platform::di::PlaceholderFactory<T>,
                    public ICallCreator,
                    public std::enable_shared_from_this<CallCreator<T>> {
public:
    static platform::di::NeedList Needs() { return {platform::di::Need::Of<CallFactory>()}; }
    platform::di::NeedList GetNeeds() const override { return Needs(); }

    void Inject(platform::di::Container& container) override
    {
        platform::di::PlaceholderFactory<T>::Inject(container);
        auto factory = container.Resolve<CallFactory>();
        callFactory = factory;
        if (factory) factory->template Add<T>(std::static_pointer_cast<ICallCreator>(this->shared_from_this()), false);
    }

    std::shared_ptr<CallBase> CreateCall() override { return this->Create(); }

    // Kept weak: the factory holds its creators, not the other way round.
    std::weak_ptr<CallFactory> callFactory;
};

} // namespace server
