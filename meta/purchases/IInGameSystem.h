#pragma once

#include "server/gamedata/InGameStaticModel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace meta {

enum class PURCHASE_RESULT : int32_t {
    ERROR = 0,
    IN_PROCESS = 1,
    SUCCESS = 2,
    CANCEL = 3,
    PURCHASING_UNAVAILABLE = 4,
};

// A purchase the game asks for: the in-game offer's id and where it was bought from.
struct InGameData {
    std::string id;
    std::string context;
};

// Buys in-game offers (one resource for another) through the server, one at a time.
class IInGameSystem {
public:
    using ResultCallback = std::function<void(PURCHASE_RESULT)>;
    virtual ~IInGameSystem() = default;

    virtual std::shared_ptr<server::gamedata::InGameStaticModel> InGame() const = 0;
    virtual PURCHASE_RESULT LastPurchaseResult() const = 0;
    virtual void Purchase(std::shared_ptr<server::gamedata::InGameStaticModel> inGame, const std::string& context,
                          ResultCallback onResult) = 0;
};

} // namespace meta
