/*
 * Holds the game's visitors and decides when a second passes for them. Initialize fills the list
 * from the id source through the two factories, Tick ages the visitors, and Dispose resets and
 * drops them.
 */
#pragma once

#include "meta/IVipService.h"
#include "meta/vip/VipModule.h"

#include <memory>
#include <string>
#include <vector>

namespace meta {

// The visitors' clock: at most one counted second per frame, the rest carried to later frames.
class VipService final : public IVipService {
public:
    VipService(std::shared_ptr<vip::Secondary::IVipIdsSource> ids, std::shared_ptr<vip::Secondary::IVipModelFactory> models,
               std::shared_ptr<vip::Secondary::IVipControllerFactory> controllers)
        : _ids(std::move(ids)), _models(std::move(models)), _controllers(std::move(controllers))
    {
    }

    void Initialize() override;
    void Tick(float deltaTime) override;
    void Dispose() override;
    // Null when the model or the controller cannot be made; the list is then unchanged.
    std::shared_ptr<VipController> CreateVip(const std::string& staticId);
    void RemoveVip(const std::shared_ptr<VipController>& controller);

    // A view of the live list, so iterators into it do not survive CreateVip or RemoveVip.
    const std::vector<std::shared_ptr<VipController>>& VipControllers() const { return _vipControllers; }
    float AccumulatedDelta() const { return _accumulatedDelta; }

private:
    std::shared_ptr<vip::Secondary::IVipIdsSource> _ids;
    std::shared_ptr<vip::Secondary::IVipModelFactory> _models;
    std::shared_ptr<vip::Secondary::IVipControllerFactory> _controllers;
    std::vector<std::shared_ptr<VipController>> _vipControllers;
    // Seconds not yet counted; can stay above 1 after a long frame.
    float _accumulatedDelta = 0.0f;
};

} // namespace meta
