/*
 * Opens card packs by launching a gacha spin and turning its prizes into a result for the screen.
 * OpenCardPack starts the Open coroutine, which waits its turn, launches the spin, polls until a
 * callback has filled the reply, and then returns a failure or the outcome of BuildSuccess. The
 * openings of one service share a State whose waitingResponse mark lets one run at a time. The
 * listener, if there is one, hears of the start and then of the failure or the finish.
 */
#include "meta/cards/CardPacksOpenerService.h"

#include "meta/cards/ICardsService.h"
#include "platform/di/Container.h"
#include "platform/engine/Await.h"
#include "platform/engine/Log.h"

#include <exception>

namespace meta {

using platform::di::Need;

namespace {

// The call layer's code for a call that could not be made.
constexpr int32_t kResultCallError = 2;

// Clears the in-flight mark however the opening ends, so a failed one never blocks the next.
struct InFlight {
    std::shared_ptr<CardPacksOpenerService::State> state;
    ~InFlight() { state->waitingResponse = false; }
};

} // namespace

platform::di::NeedList CardPacksOpenerService::Needs()
{
    // Only the cards service is required. Without a launcher an opening fails with an error code,
    // and without a listener the notices are skipped.
    return {Need::Optional<IGachaSpinLauncher>(), Need::Of<ICardsService>(), Need::Optional<ICardsEventsListener>()};
}

void CardPacksOpenerService::Inject(platform::di::Container& container)
{
    InjectDependencies(container.TryResolve<IGachaSpinLauncher>(), container.Resolve<ICardsService>(),
                       container.TryResolve<ICardsEventsListener>());
}

void CardPacksOpenerService::InjectDependencies(std::shared_ptr<IGachaSpinLauncher> gachaSpinSystem,
                                                std::weak_ptr<ICardsService> cardsService,
                                                std::shared_ptr<ICardsEventsListener> listener)
{
    _gachaSpinSystem = std::move(gachaSpinSystem);
    // Held weakly, so neither this service nor a waiting opening keeps the cards service alive.
    _cardsService = std::move(cardsService);
    _listener = std::move(listener);
}

platform::engine::Task<CardPackOpeningResult> CardPacksOpenerService::OpenCardPack(std::string packId)
{
    // Open gets its own copies of the pointers and the pack id, so a suspended opening does not
    // depend on this object's members.
    return Open(_state, std::move(packId), _gachaSpinSystem, _cardsService, _listener);
}

platform::engine::Task<CardPackOpeningResult> CardPacksOpenerService::Open(std::shared_ptr<State> state, std::string packId,
                                                                           std::shared_ptr<IGachaSpinLauncher> gachaSpinSystem,
                                                                           std::weak_ptr<ICardsService> cardsService,
                                                                           std::shared_ptr<ICardsEventsListener> listener)
{
    while (state->waitingResponse) co_await platform::engine::WaitForSeconds(kPollSeconds);
    // Nothing suspends between the end of the wait and this line, so on one thread two waiting
    // openings cannot both get through.
    state->waitingResponse = true;
    // Made only after the wait: a guard made earlier could clear the mark of the opening still
    // running.
    InFlight inFlight{state};
    try {
        state->responseReceived = false;
        platform::engine::Log::Info("#Cards# Launching spin " + packId);
        // Each opening's callbacks fill only their own reply: a late answer to an earlier opening that
        // failed by an exception must not be read as this one's.
        auto reply = std::make_shared<State>();
        // The callbacks share ownership of the reply, so one that arrives after this coroutine has
        // ended still writes to live memory.
        auto onSuccess = [reply](const std::vector<coresystems::GachaPrizesModel>& prizes) {
            reply->prizes = prizes;
            reply->errorCode = 0;
            reply->responseReceived = true;
        };
        auto onError = [reply](int32_t errorCode) {
            reply->prizes.clear();
            reply->errorCode = errorCode;
            reply->responseReceived = true;
        };
        // The reply and both callbacks exist before the launch, so an answer given during
        // LaunchSpin itself is also caught.
        if (gachaSpinSystem) {
            gachaSpinSystem->LaunchSpin(packId, onSuccess, onError);
        } else {
            platform::engine::Log::Error("#Cards# No gacha spin system to launch " + packId);
            // Fills the reply at once with code 2, so the polling below ends immediately and the
            // usual failure path runs.
            onError(kResultCallError);
        }
        if (listener) listener->OnCardPackOpeningPreparationStarted(packId);
        while (!reply->responseReceived) co_await platform::engine::WaitForSeconds(kPollSeconds);
        state->responseReceived = true;
        state->prizes = reply->prizes;
        state->errorCode = reply->errorCode;

        // The code alone decides the outcome: a success with no prizes is still a success.
        if (state->errorCode != 0) {
            CardPackOpeningResult result = CardPackOpeningResult::Failure(packId, state->errorCode);
            platform::engine::Log::Error("Cards pack opening failed with error " + std::to_string(state->errorCode));
            if (listener) listener->OnCardPackOpeningPreparationFailed(result);
            co_return result;
        }
        // Locked only now, after the waiting. If the service is gone, the result still counts as a
        // success, but its card slots are empty.
        auto cards = cardsService.lock();
        CardPackOpeningResult result = BuildSuccess(packId, state->prizes, cards.get());
        if (listener) listener->OnCardPackOpeningPreparationFinished(result);
        co_return result;
    } catch (...) {
        platform::engine::Log::Error("#Cards# Opening " + packId + " failed:");
        platform::engine::Log::Exception(std::current_exception());
        // Passed on to whoever awaits the opening; the guard has already cleared the mark for the
        // next one.
        throw;
    }
}

CardPackOpeningResult CardPacksOpenerService::BuildSuccess(const std::string& packId,
                                                           const std::vector<coresystems::GachaPrizesModel>& prizes,
                                                           const ICardsService* cards)
{
    CardPackOpeningResult result = CardPackOpeningResult::Success(packId);
    // Sized for all prizes up front so that slot i belongs to prize i: if the second of three
    // cards is unknown, its slot stays null and the third keeps its place.
    result.cards.resize(prizes.size());
    for (size_t i = 0; i < prizes.size(); ++i) {
        const coresystems::GachaPrizesModel& prize = prizes[i];
        // The prize's json field is used directly as the card id.
        auto card = cards ? cards->Find(prize.json) : nullptr;
        if (!card) continue;
        result.cards[i] = card->Model;
        // Amounts add up per card: two prizes of 3 and 5 for the same card fill two slots but give
        // one entry of 8.
        result.AddFragments(prize.json, prize.value);
        // The reply's own recycled counts are not the screen's business: it replays the levelling itself.
        result.AddExtraValue(prize.json, 0);
        // Adding 0 still creates the entry, so both extra maps have a key for each card found.
        result.AddExtraGems(prize.json, 0);
    }
    return result;
}

} // namespace meta
