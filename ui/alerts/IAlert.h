#pragma once

namespace ui {

// A badge on a feature button of the main screen, counting what can be done behind it now.
class IAlert {
public:
    virtual ~IAlert() = default;
    virtual bool IsVisible() const = 0;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void Refresh() = 0;
};

} // namespace ui
