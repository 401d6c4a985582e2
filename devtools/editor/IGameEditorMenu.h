#pragma once

#include <string>

namespace devtools {

// A debug panel: registered under its name, opened from the overlay's bar or by another panel.
class IGameEditorMenu {
public:
    virtual ~IGameEditorMenu() = default;
    virtual std::string name() const = 0;
    virtual bool showInMenuBar() const = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    // At each GUI pass while the panel is open and the overlay shown.
    virtual void DrawEditor() = 0;
    virtual void DrawGizmos() = 0;
};

} // namespace devtools
