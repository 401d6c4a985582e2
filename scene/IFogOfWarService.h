#pragma once

namespace scene {

// The fog over the districts not yet unlocked.
class IFogOfWarService {
public:
    virtual ~IFogOfWarService() = default;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
};

} // namespace scene
