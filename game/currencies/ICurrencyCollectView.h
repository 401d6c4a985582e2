#pragma once

#include "platform/engine/Task.h"

#include <glm/vec2.hpp>

#include <string>

namespace game::currencies {

// The collect effect. The view itself credits the currency during the effect; the task ends with it.
class ICurrencyCollectView {
public:
    virtual ~ICurrencyCollectView() = default;
    virtual platform::engine::Task<void> ShowCollect(glm::vec2 uiOriginPoint, const std::string& currencyType,
                                                     double amount, const std::string& itemType,
                                                     const std::string& itemId, const std::string& tag) = 0;
};

} // namespace game::currencies
