/*
 * Hands over the scene's manager views; the service skips null ones and keeps the first of each
 * id.
 */
#pragma once

#include "game/managers/IManagerView.h"

#include <memory>
#include <vector>

namespace game::managers {

class IManagersView {
public:
    virtual ~IManagersView() = default;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual std::vector<std::shared_ptr<IManagerView>> GetManagerViews() const = 0;
};

} // namespace game::managers
