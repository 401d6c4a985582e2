#pragma once

#include <memory>

namespace server {

class CallBase;

// Makes new calls of one type for the call factory.
class ICallCreator {
public:
    virtual ~ICallCreator() = default;
    virtual std::shared_ptr<CallBase> CreateCall() = 0;
};

} // namespace server
