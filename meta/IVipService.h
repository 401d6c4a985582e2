#pragma once

namespace meta {

// The VIP visitors of the city.
class IVipService {
public:
    virtual ~IVipService() = default;
    virtual void Initialize() = 0;
    virtual void Tick(float deltaTime) = 0;
    virtual void Dispose() = 0;
};

} // namespace meta
