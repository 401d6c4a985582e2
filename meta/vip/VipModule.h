#pragma once

#include <memory>
#include <string>
#include <vector>

namespace meta {

class IVipService;
class VipController;
struct FireVipStaticModel;

// One visitor's timer: waiting toward Delay, or shown (then its time stands still).
class VipModel {
public:
    explicit VipModel(std::string staticId) : StaticId(std::move(staticId)) {}
    virtual ~VipModel() = default;
    std::string StaticId;
    bool IsShown = false;
    float TimeElapsed = 0.0f;
    float Delay = 0.0f;
};

namespace vip::Secondary {

class IVipConditionService {
public:
    virtual ~IVipConditionService() = default;
    virtual bool CanBeUsed(VipController& controller) = 0;
};

class IVipDelayService {
public:
    virtual ~IVipDelayService() = default;
    virtual float GenerateNextDelay(VipController& controller) = 0;
    // Drops what it holds for the controller, so a removed visitor leaves nothing behind.
    virtual void Forget(VipController& controller) = 0;
};

class IVipEventsListener {
public:
    virtual ~IVipEventsListener() = default;
    virtual void OnVipAvailable(VipController& controller) = 0;
    virtual void OnVipClaimed(VipController& controller) = 0;
    virtual void OnVipDismissed(VipController& controller) = 0;
};

class IVipModelFactory {
public:
    virtual ~IVipModelFactory() = default;
    // None when the id has no record.
    virtual std::shared_ptr<VipModel> Create(const std::string& staticId) = 0;
};

class IVipControllerFactory {
public:
    virtual ~IVipControllerFactory() = default;
    virtual std::shared_ptr<VipController> Create(std::shared_ptr<VipModel> model) = 0;
};

class IVipIdsSource {
public:
    virtual ~IVipIdsSource() = default;
    virtual std::vector<std::string> VipIds() const = 0;
};

} // namespace vip::Secondary

class VipController {
public:
    VipController(std::shared_ptr<VipModel> model, IVipService* service,
                  std::shared_ptr<vip::Secondary::IVipConditionService> conditions,
                  std::shared_ptr<vip::Secondary::IVipEventsListener> listener,
                  std::shared_ptr<vip::Secondary::IVipDelayService> delays)
        : _model(std::move(model)), _service(service), _conditions(std::move(conditions)), _listener(std::move(listener)),
          _delays(std::move(delays))
    {
    }
    virtual ~VipController() = default;

    VipModel& Model() const { return *_model; }
    // The service that holds this visitor; it owns the visitor, never the other way round.
    IVipService* Service() const { return _service; }

    void Initialize();
    void Dispose();
    void TickSecondElapsed();
    void Show();
    void Claim();
    void Dismiss();

private:
    std::shared_ptr<VipModel> _model;
    IVipService* _service = nullptr;
    std::shared_ptr<vip::Secondary::IVipConditionService> _conditions;
    std::shared_ptr<vip::Secondary::IVipEventsListener> _listener;
    std::shared_ptr<vip::Secondary::IVipDelayService> _delays;
};

} // namespace meta
