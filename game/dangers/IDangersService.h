#pragma once

namespace game {

// The fires and disasters of the city.
class IDangersService {
public:
    virtual ~IDangersService() = default;
    virtual void Initialize() = 0;
    virtual void Tick(float deltaTime) = 0;
    virtual void Dispose() = 0;
};

} // namespace game
