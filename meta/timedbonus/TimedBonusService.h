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
};

} // namespace meta
