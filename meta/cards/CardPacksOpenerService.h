#pragma once

#include "meta/cards/CardPorts.h"
#include "platform/di/IInjectable.h"
#include "platform/di/TypeInfo.h"

#include <memory>
#include <string>
#include <vector>

namespace meta {

class ICardsService;

// Opens one pack at a time: a request made while another is in flight waits, looking again every half
// second of game time, and starts once the first has delivered its result.
class CardPacksOpenerService final : public ICardPacksOpenerService, public platform::di::IInjectable {
public:
    using Interfaces = platform::di::TypeList<ICardPacksOpenerService>;
    static constexpr double kPollSeconds = 0.5;

    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;
    void InjectDependencies(std::shared_ptr<IGachaSpinLauncher> gachaSpinSystem, std::weak_ptr<ICardsService> cardsService,
                            std::shared_ptr<ICardsEventsListener> listener);

    platform::engine::Task<CardPackOpeningResult> OpenCardPack(std::string packId) override;

    bool IsWaitingResponse() const { return _state->waitingResponse; }

    // Kept apart from the service and shared with each opening and its callbacks, so a reply or a poll that
    // comes after the service is gone touches nothing freed.
    struct State {
        bool waitingResponse = false;
        bool responseReceived = false;
        std::vector<coresystems::GachaPrizesModel> prizes;
        int32_t errorCode = 0;
    };

private:
    static platform::engine::Task<CardPackOpeningResult> Open(std::shared_ptr<State> state, std::string packId,
                                                              std::shared_ptr<IGachaSpinLauncher> gachaSpinSystem,
                                                              std::weak_ptr<ICardsService> cardsService,
                                                              std::shared_ptr<ICardsEventsListener> listener);
    static CardPackOpeningResult BuildSuccess(const std::string& packId, const std::vector<coresystems::GachaPrizesModel>& prizes,
                                              const ICardsService* cards);

    std::shared_ptr<State> _state = std::make_shared<State>();
    std::shared_ptr<IGachaSpinLauncher> _gachaSpinSystem;
    // Not owned: the cards service owns this opener.
    std::weak_ptr<ICardsService> _cardsService;
    std::shared_ptr<ICardsEventsListener> _listener;
};

} // namespace meta
