#pragma once

#include "meta/ITimedBonusService.h"
#include "platform/di/IInjectable.h"
#include "platform/di/TypeInfo.h"

#include <memory>
#include <vector>

namespace meta {

class ITimedBonusEventListener;

// Counts the running bonuses down on the playing clock; nothing of it is saved.
class TimedBonusService final : public ITimedBonusService, public platform::di::IInjectable {
public:
    using Interfaces = platform::di::TypeList<ITimedBonusService>;
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    void Initialize() override {}
    void Tick(float deltaTime) override;
    void Dispose() override;
    void CreateTimedBonus(eTimedBonus type, float duration, const std::map<std::string, std::string>* data) override;
    void CancelTimedBonus(eTimedBonus type) override;
    bool IsTimedBonusActive(eTimedBonus type) const override;
    const bool* ActiveFlag(eTimedBonus type) const override;
    TimedBonusController* GetTimedBonus(eTimedBonus type) override;

    // Running bonuses in creation order.
    const std::vector<std::unique_ptr<TimedBonusController>>& Controllers() const { return _controllers; }

private:
    // Two kinds at most, so a flat list in creation order is the map.
    std::vector<std::unique_ptr<TimedBonusController>> _controllers;
    std::vector<eTimedBonus> _typesToRemove;
    std::shared_ptr<ITimedBonusEventListener> _listener;
    // IsTimedBonusActive of each kind, set again after every change of the two lists above.
    static constexpr int kKinds = 2;
    bool _active[kKinds] = {false, false};
    bool WorkOutActive(eTimedBonus type) const;
    void RefreshActive();
    // The rare parts of a tick, apart so that the counting down stays a small loop.
    void Finished(TimedBonusController& bonus);
    void RemoveFinished(size_t running);
    void TickThroughList(float deltaTime);

    // _controllers' bonuses in the same order, held in the service itself so that a frame reaches them
    // without going through the list; set again after every change of _controllers. A kind runs once between
    // ticks and a finish may renew its kind before the ended one goes, so only a listener that starts one kind
    // more than once inside its finish makes a list this does not hold; that list is walked through itself.
    static constexpr size_t kWalked = 2 * kKinds;
    TimedBonusController* _walk[kWalked] = {};
    // How many of _walk run, or more than kWalked when the list does not fit.
    size_t _walkCount = 0;
    void RefreshWalk();
};

} // namespace meta
