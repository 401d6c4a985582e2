#pragma once

#include <glm/vec2.hpp>

#include <string>

namespace game::currencies {

// Credits money or parts through the collect effect; callers start it and do not wait.
class ICurrenciesCollectService {
public:
    virtual ~ICurrenciesCollectService() = default;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    // `uiOriginPoint` in screen points.
    virtual void CollectMoney(glm::vec2 uiOriginPoint, double amount, const std::string& itemType,
                              const std::string& itemId, const std::string& tag) = 0;
    virtual void CollectParts(glm::vec2 uiOriginPoint, double amount, const std::string& itemType,
                              const std::string& itemId, const std::string& tag) = 0;
};

} // namespace game::currencies
