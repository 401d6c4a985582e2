#pragma once

#include "coresystems/gacha/GachaPrizesModel.h"
#include "meta/cards/CardDynamicModel.h"
#include "meta/cards/CardModel.h"
#include "meta/cards/CardPackOpeningResult.h"
#include "meta/cards/CardStaticModel.h"
#include "platform/engine/Task.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// What the cards module needs from the game that hosts it.
namespace meta {

class ICardsDataService {
public:
    virtual ~ICardsDataService() = default;
    virtual std::vector<std::string> CardIds() const = 0;
    virtual std::shared_ptr<CardDynamicModel> FindCardDynamicModel(const std::string& cardId) = 0;
    virtual std::shared_ptr<const CardStaticModel> FindCardStaticModel(const std::string& cardId) const = 0;
};

class ICardModelFactory {
public:
    virtual ~ICardModelFactory() = default;
    virtual std::shared_ptr<CardModel> Create(std::shared_ptr<const CardStaticModel> staticModel) = 0;
};

class ICardPacksOpenerService {
public:
    virtual ~ICardPacksOpenerService() = default;
    virtual platform::engine::Task<CardPackOpeningResult> OpenCardPack(std::string packId) = 0;
};

class ICardsEventsListener {
public:
    virtual ~ICardsEventsListener() = default;
    virtual void OnCardPackOpeningPreparationStarted(const std::string& cardPackId) = 0;
    virtual void OnCardPackOpeningPreparationFinished(const CardPackOpeningResult& result) = 0;
    virtual void OnCardPackOpeningPreparationFailed(const CardPackOpeningResult& result) = 0;
};

using SpinPrizesCallback = std::function<void(const std::vector<coresystems::GachaPrizesModel>&)>;
using SpinErrorCallback = std::function<void(int32_t errorCode)>;

// Launches a gacha spin at the server. Local refusals call onError before LaunchSpin returns; otherwise
// exactly one of the callbacks runs when the call ends (also when the session is taken by another device).
class IGachaSpinLauncher {
public:
    virtual ~IGachaSpinLauncher() = default;
    virtual void LaunchSpin(const std::string& spinId, SpinPrizesCallback onSuccess, SpinErrorCallback onError) = 0;
};

} // namespace meta
