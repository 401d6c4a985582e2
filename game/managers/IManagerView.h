/*
 * Lets the service match a view to a manager by id and switch its look.
 */
#pragma once

#include <string>

namespace game::managers {

class IManagerView {
public:
    virtual ~IManagerView() = default;
    virtual std::string GetId() const = 0;
    virtual void ShowUnlocked() = 0;
    virtual void ShowLocked() = 0;
};

} // namespace game::managers
