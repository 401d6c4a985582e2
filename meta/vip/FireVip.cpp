/*
 * Works out what a visitor's gift is worth and how long the visitor waits before turning up.
 * RefreshValue draws a duration from the visitor's record and leaves the gift in Value, which the
 * events listener later pays out as it stands. VipDelayService supplies the waits that
 * VipController asks for in Initialize and Show. Both draw through DrawVipEntry.
 */
#include "meta/vip/FireVip.h"

#include "game/currencies/IMoneyPerSecondService.h"
#include "meta/cards/CardBonus.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"

#include <cmath>

namespace meta {

float DrawVipEntry(const std::vector<float>& entries, float fallback, const std::string& what)
{
    if (entries.empty()) {
        platform::engine::Log::Error("The " + what + " table is empty; " + std::to_string(fallback) + " is used.");
        return fallback;
    }
    // Relies on Range leaving out its upper bound: with three entries the index has to be 0, 1 or
    // 2.
    const int index = platform::engine::Random::Shared().Range(0, static_cast<int>(entries.size()));
    return entries[static_cast<size_t>(index)];
}

FireVipController::FireVipController(std::shared_ptr<FireVipModel> model, IVipService* service,
                                     std::shared_ptr<vip::Secondary::IVipConditionService> conditions,
                                     std::shared_ptr<vip::Secondary::IVipEventsListener> listener,
                                     std::shared_ptr<vip::Secondary::IVipDelayService> delays,
                                     std::shared_ptr<ICardsService> cards,
                                     std::shared_ptr<game::currencies::IMoneyPerSecondService> moneyPerSecond)
    : VipController(model, service, std::move(conditions), std::move(listener), std::move(delays)),
      _fireModel(std::move(model)), _cards(std::move(cards)), _moneyPerSecond(std::move(moneyPerSecond))
{
}

void FireVipController::RefreshValue()
{
    const auto& record = _fireModel->FireStatic;
    const float duration =
        DrawVipEntry(record ? record->rewardDuration : std::vector<float>{}, 0.0f, _fireModel->StaticId + " rewardDuration");
    // At 50 per second and a drawn 120, a money gift is 6000. Other kinds drop the fraction, so
    // 90.7 becomes 90.
    if (_fireModel->VipType == eVipType::Money) Value = CalculateRewardPerSecond() * duration;
    else Value = std::trunc(static_cast<double>(duration));
}

double FireVipController::CalculateRewardPerSecond() const
{
    double perSecond = _moneyPerSecond ? _moneyPerSecond->MoneyPerSecond() : 0.0;
    // The bonus is a fraction on top of one: 0.5 turns 200 per second into 300. The minimum is
    // applied last, so even a run without an income service prices a second at 10.
    if (_cards && _cards->Find("VIP_MANAGERS_COMMISSION"))
        perSecond *= 1.0 + static_cast<double>(CardBonus(_cards.get(), "VIP_MANAGERS_COMMISSION"));
    return perSecond < MINIMUM_REWARD ? MINIMUM_REWARD : perSecond;
}

float VipDelayService::GenerateNextDelay(VipController& controller)
{
    auto* model = dynamic_cast<FireVipModel*>(&controller.Model());
    const FireVipStaticModel* record = model ? model->FireStatic.get() : nullptr;
    const float initial = record ? record->initialDelay : 0.0f;
    // Read before the mark is written; the other way round no visitor would get its initialDelay.
    const bool first = _hasRequestedDelay.count(&controller) == 0;
    _hasRequestedDelay[&controller] = true;
    if (first) return initial;
    return DrawVipEntry(record ? record->delay : std::vector<float>{}, initial, controller.Model().StaticId + " delay");
}

} // namespace meta
