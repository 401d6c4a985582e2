#pragma once

#include "game/districts/IDistrictView.h"
#include "platform/di/IInjectable.h"

#include <memory>

namespace game::districts {

class IDistrictsSystem;

// Keeps one unlock marker over the first locked district, by district number, pointing from the last
// unlocked one before it.
class DistrictsUnlockViewService final : public IDistrictsUnlockViewService, public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    IDistrictUnlockView* View() const override { return _view; }
    void Initialize() override;
    void Dispose() override;
    void Tick(float deltaTime) override;
    void Refresh() override;
    DistrictController* DistrictToUnlock() const { return _districtToUnlock; }
    DistrictController* LastUnlockedDistrict() const { return _lastUnlocked; }

private:
    void Show();
    void Hide();

    // Weak: the districts system holds this service.
    std::weak_ptr<IDistrictsSystem> _districts;
    std::shared_ptr<IDistrictUnlockViewPool> _pool;
    IDistrictUnlockView* _view = nullptr;
    DistrictController* _districtToUnlock = nullptr;
    DistrictController* _lastUnlocked = nullptr;
};

} // namespace game::districts
