#pragma once

namespace game {

// The layers a tap is tested against.
class ISelectSettings {
public:
    virtual ~ISelectSettings() = default;
    virtual int GetSelectLayerMask() const = 0;
};

} // namespace game
