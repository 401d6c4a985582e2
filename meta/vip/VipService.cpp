/*
 * Runs the visitors' life cycle: VipController takes one visitor through waiting, showing and
 * claiming, and VipService keeps the list and feeds it whole seconds. A counted second reaches
 * TickSecondElapsed, which calls Show once the delay has passed and the conditions allow it. Claim
 * or Dismiss ends the showing, and the next wait starts counting.
 */
#include "meta/vip/VipService.h"

#include "platform/engine/Log.h"

#include <algorithm>

namespace meta {

void VipController::Initialize()
{
    _model->IsShown = false;
    _model->TimeElapsed = 0.0f;
    _model->Delay = _delays ? _delays->GenerateNextDelay(*this) : 0.0f;
}

void VipController::Dispose()
{
    _model->IsShown = false;
    _model->TimeElapsed = 0.0f;
    if (_delays) _delays->Forget(*this);
}

void VipController::TickSecondElapsed()
{
    if (_model->IsShown) return;
    _model->TimeElapsed += 1.0f;
    // Time is added before this test, so a blocked visitor keeps ageing: with a Delay of 60 and a
    // block lasting through second 75, it shows at second 76.
    if (_conditions && !_conditions->CanBeUsed(*this)) return;
    if (_model->TimeElapsed < _model->Delay) return;
    Show();
}

void VipController::Show()
{
    if (_model->IsShown) return;
    _model->IsShown = true;
    _model->TimeElapsed = 0.0f;
    // The next delay is drawn now, but its time stands still until the visitor is claimed or
    // dismissed. The model is complete before the listener hears of it.
    _model->Delay = _delays ? _delays->GenerateNextDelay(*this) : 0.0f;
    if (_listener) _listener->OnVipAvailable(*this);
}

void VipController::Claim()
{
    if (!_model->IsShown) return;
    // Cleared before the listener is called, so a second Claim, even from inside it, cannot pay
    // twice.
    _model->IsShown = false;
    if (_listener) _listener->OnVipClaimed(*this);
}

void VipController::Dismiss()
{
    if (!_model->IsShown) return;
    _model->IsShown = false;
    if (_listener) _listener->OnVipDismissed(*this);
}

void VipService::Initialize()
{
    _vipControllers.clear();
    _accumulatedDelta = 0.0f;
    if (!_ids) return;
    for (const std::string& id : _ids->VipIds()) CreateVip(id);
}

std::shared_ptr<VipController> VipService::CreateVip(const std::string& staticId)
{
    std::shared_ptr<VipModel> model = _models ? _models->Create(staticId) : nullptr;
    if (!model) {
        platform::engine::Log::Error("The VIP " + staticId + " has no record; it is not created.");
        return nullptr;
    }
    std::shared_ptr<VipController> controller = _controllers ? _controllers->Create(model) : nullptr;
    if (!controller) return nullptr;
    // Done before the visitor is listed, so a tick never meets one whose Delay is not yet drawn.
    controller->Initialize();
    _vipControllers.push_back(controller);
    return controller;
}

void VipService::RemoveVip(const std::shared_ptr<VipController>& controller)
{
    auto it = std::find(_vipControllers.begin(), _vipControllers.end(), controller);
    if (it == _vipControllers.end()) return;
    (*it)->Dispose();
    _vipControllers.erase(it);
}

void VipService::Tick(float deltaTime)
{
    _accumulatedDelta += deltaTime;
    // A frame of 2.5 seconds counts one and leaves 1.5, so the next frame counts another however
    // short it is.
    if (_accumulatedDelta < 1.0f) return;
    // One second per frame however long the frame: a long frame's rest is counted on the frames after.
    _accumulatedDelta -= 1.0f;
    // Walks the live list: nothing reached from here, the listener included, may create or remove
    // a visitor.
    for (const auto& controller : _vipControllers) controller->TickSecondElapsed();
}

void VipService::Dispose()
{
    for (const auto& controller : _vipControllers) controller->Dispose();
    _vipControllers.clear();
}

} // namespace meta
