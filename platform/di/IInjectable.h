#pragma once

#include "platform/di/Need.h"

namespace platform::di {

class Container;

// A class that takes injection. The container calls `Inject` after construction (a single is stored
// first, so `Inject` cycles between singles resolve). Method injection and post-injection work live there.
// Bound classes declare what `Inject` resolves with a static `Needs()`; objects that already exist when
// validation runs (scene components) answer the same list through `GetNeeds()`.
class IInjectable {
public:
    virtual ~IInjectable() = default;
    virtual void Inject(Container& container) = 0;
    virtual NeedList GetNeeds() const { return {}; }
};

} // namespace platform::di
