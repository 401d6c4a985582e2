/*
 * Keeps one currency's balance and totals in a model and reports what AddAmount and SpendAmount do
 * to it. Both change the model first and then call the listener, the statistics and the analytics
 * in that order, so the first two are given the new balance. SetAmount goes through AddAmount,
 * while Load, ResetCurrency and SetAmountPending change the model without telling any of them.
 * Load and Save go through the converter and the persistence port, so injection has to come before
 * them.
 */
#pragma once

#include "game/currencies/CurrencyAnalyticsService.h"
#include "game/currencies/CurrencyModel.h"
#include "game/currencies/CurrencySaveModel.h"
#include "game/currencies/ICurrencyController.h"
#include "game/currencies/ICurrencyEventListener.h"
#include "game/currencies/ICurrencyModelConversor.h"
#include "game/currencies/ICurrencyPersistenceService.h"
#include "game/currencies/ICurrencyStatistic.h"
#include "kernel/assertions/Debug.h"
#include "platform/di/Container.h"
#include "platform/di/IInjectable.h"
#include "server/analytics/IAnalyticsProvider.h"

#include <memory>
#include <string>
#include <type_traits>

namespace game::currencies {

// One soft currency: the balance and its totals, each change told to a listener, the statistics and
// analytics, and loaded and saved through a persistence port and a model converter.
template <class MODEL, class SAVE_MODEL>
class CurrencyController : public ICurrencyController, public platform::di::IInjectable {
    // The code below uses the base model's fields directly, and _model exists before anything is
    // loaded, hence the default constructor.
    static_assert(std::is_base_of_v<CurrencyModel, MODEL> && std::is_default_constructible_v<MODEL>);
    static_assert(std::is_base_of_v<CurrencySaveModel, SAVE_MODEL> && std::is_default_constructible_v<SAVE_MODEL>);

public:
    using Persistence = ICurrencyPersistenceService<SAVE_MODEL>;
    using Conversor = ICurrencyModelConversor<MODEL, SAVE_MODEL>;

    // The id given here survives every Load unless it is empty. Analytics start switched on; an
    // installer that wants them off has to say so after construction.
    explicit CurrencyController(const std::string& currencyType)
    {
        _model.currencyType = currencyType;
        _currencyAnalyticsService.SetSendAnalytics(true);
    }

    static platform::di::NeedList Needs()
    {
        // The listener and the statistics may be absent and are tested before each use.
        // Persistence and converter are required, because Load and Save use them without a test.
        return {platform::di::Need::Optional<ICurrencyEventListener>(),
                platform::di::Need::Optional<ICurrencyStatistic>(), platform::di::Need::Of<Persistence>(),
                platform::di::Need::Of<Conversor>(),
                platform::di::Need::Optional<server::analytics::IAnalyticsProvider>()};
    }
    platform::di::NeedList GetNeeds() const override { return Needs(); }

    void Inject(platform::di::Container& container) override
    {
        OnInject(container.TryResolve<ICurrencyEventListener>(), container.TryResolve<ICurrencyStatistic>(),
                 container.Resolve<Persistence>(), container.Resolve<Conversor>(),
                 container.TryResolve<server::analytics::IAnalyticsProvider>());
    }

    // Takes the dependencies directly, so a controller can also be set up without a container.
    void OnInject(std::shared_ptr<ICurrencyEventListener> currencyEventListener,
                  std::shared_ptr<ICurrencyStatistic> currencyStatistic, std::shared_ptr<Persistence> persistentService,
                  std::shared_ptr<Conversor> modelConversor,
                  std::shared_ptr<server::analytics::IAnalyticsProvider> analyticsProvider)
    {
        _currencyEventListener = std::move(currencyEventListener);
        _currencyStatistic = std::move(currencyStatistic);
        _persistentService = std::move(persistentService);
        _modelConversor = std::move(modelConversor);
        _currencyAnalyticsService.SetAnalitycsProvider(std::move(analyticsProvider));
    }

    std::string CurrencyType() const override { return _model.currencyType; }

    // Raises the balance and both totals by the same amount. With a balance of 30 and an
    // accumulated total of 100, adding 20 gives 50 and 120, and the listener receives 20 as the
    // change and 50 as the balance.
    void AddAmount(double amount, const std::string& itemType, const std::string& itemId,
                   const std::string& tag) override
    {
        _model.amount += amount;
        _model.accumulatedAmount += amount;
        _model.lifetimeAmount += amount;
        const std::string& id = _model.currencyType;
        if (_currencyEventListener) {
            _currencyEventListener->OnAmountAdded(amount, _model.amount, id, tag);
        }
        if (_currencyStatistic) {
            _currencyStatistic->AddToAccumulatedAmount(amount, id);
            _currencyStatistic->SetCurrentAmount(_model.amount, id);
            // Offered on every addition but not in SpendAmount, since spending does not bring the
            // balance to a new high.
            _currencyStatistic->SetMaxReachedAmount(_model.amount, id);
        }
        _currencyAnalyticsService.SendEvent(server::analytics::ResourceEvent::EType::Addition, itemType, itemId, amount,
                                            id);
    }

    // A price equal to the balance is affordable: 50 out of 50 can be spent, leaving 0. The
    // pending amount does not count.
    bool CanAffordCurrencyPrice(double amount) const override { return amount <= _model.amount; }

    double GetAccumulatedAmount() const override { return _model.accumulatedAmount; }
    double GetLifeTimeAmount() const override { return _model.lifetimeAmount; }
    double GetAmount() const override { return _model.amount; }
    double GetAmountPending() const override { return _model.amountPending; }

    // A stored record of another currency, or of none, still gives its amounts, but the controller
    // keeps its own id: every listener, statistic and balance record names the currency by it.
    void Load() override
    {
        // Copied now because the next statement replaces the whole model, id included.
        std::string ownId = _model.currencyType;
        _model = _modelConversor->FromSaveToModel(_persistentService->Load());
        if (_model.currencyType != ownId) {
            // A controller that has no id of its own takes over the one in the record.
            if (!ownId.empty()) {
                kernel::Debug::LogError("Currency " + ownId + ": the stored record names the currency \"" +
                                        _model.currencyType + "\"; its amounts are loaded under " + ownId + ".");
                _model.currencyType = ownId;
            }
        }
    }

    // The lifetime total and the id stay. The stored record keeps its old amounts until the next
    // Save.
    void ResetCurrency() override
    {
        _model.amount = 0.0;
        _model.amountPending = 0.0;
        _model.accumulatedAmount = 0.0;
    }

    // Hands over a snapshot of the whole model; later changes reach the port only with another
    // Save.
    void Save() override { _persistentService->Save(_modelConversor->FromModelToSave(_model)); }

    // Clearing the balance first makes the addition land exactly on the wanted value. It is
    // reported as an addition of the full amount: from 30, setting 50 leaves a balance of 50,
    // raises both totals by 50 and tells the listener that 50 were added.
    void SetAmount(double amount, const std::string& tag) override
    {
        _model.amount = 0.0;
        AddAmount(amount, "SET", "SET", tag);
    }

    // Kept beside the balance, not in it; it becomes spendable only when a caller adds it through
    // AddAmount.
    void SetAmountPending(double amount) override { _model.amountPending = amount; }

    // A price above the balance returns false with nothing changed or reported. Otherwise only the
    // balance falls: 50 less 20 leaves 30, and both totals stay as they were.
    bool SpendAmount(double amount, const std::string& itemType, const std::string& itemId,
                     const std::string& tag) override
    {
        if (!CanAffordCurrencyPrice(amount)) {
            return false;
        }
        _model.amount -= amount;
        const std::string& id = _model.currencyType;
        if (_currencyEventListener) {
            _currencyEventListener->OnAmountSpent(amount, _model.amount, id, tag);
        }
        if (_currencyStatistic) {
            _currencyStatistic->SetCurrentAmount(_model.amount, id);
        }
        _currencyAnalyticsService.SendEvent(server::analytics::ResourceEvent::EType::Substraction, itemType, itemId,
                                            amount, id);
        return true;
    }

    void SetSendAnalytics(bool hasToSend) override { _currencyAnalyticsService.SetSendAnalytics(hasToSend); }

protected:
    MODEL _model;
    std::shared_ptr<ICurrencyEventListener> _currencyEventListener;
    std::shared_ptr<ICurrencyStatistic> _currencyStatistic;
    std::shared_ptr<Persistence> _persistentService;
    std::shared_ptr<Conversor> _modelConversor;
    CurrencyAnalyticsService _currencyAnalyticsService;
};

} // namespace game::currencies
