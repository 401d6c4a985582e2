/*
 * Moves resource from the owning container to others, at once through TransferTo or tick by tick
 * for transfers begun with StartTransferOvertime. A running transfer is held in the source's
 * _transferingTo and mirrored as a back pointer in the target's _transferingFrom; starting and
 * stopping keep the two in step. A tick asks the transfer service for speed and rate, pours
 * through PourAt and collects the targets that are done. EndFinished then stops those, or all of
 * them once the source is empty.
 */
#include "game/resources/TransferSubController.h"

#include "game/resources/ContainerAmounts.h"
#include "game/resources/IResourceContainerController.h"
#include "game/resources/IResourceContainerTransferService.h"
#include "game/resources/ResourceContainerModel.h"
#include "game/resources/ResourceContainerTansferService.h"

#include <algorithm>

namespace game::resources {

namespace {

constexpr size_t kTransferSubReserved = 4;

} // namespace

platform::di::NeedList TransferSubController::Needs()
{
    return {platform::di::Need::Of<IResourceContainerTransferService>()};
}

void TransferSubController::Inject(platform::di::Container& container)
{
    _transferService = container.Resolve<IResourceContainerTransferService>();
    // Null when the bound service is another class; ticks then go through the service's
    // CalculateTransfer and no steady term is taken.
    _gameRule = dynamic_cast<ResourceContainerTansferService*>(_transferService.get());
    // A container pours into a few others at once and takes from a few (a fire from its district's
    // units): the lists get their room with the container, not with its first transfer in play.
    _transferingTo.reserve(kTransferSubReserved);
    _transferingFrom.reserve(kTransferSubReserved);
    _transferingContainersFinished.reserve(kTransferSubReserved);
}

bool TransferSubController::StartTransferOvertime(const std::shared_ptr<IResourceContainerController>& targetContainer)
{
    // A null target, the owner itself and a target already being poured into are refused. One
    // entry per target is what lets a stop remove a single entry from each list.
    if (!targetContainer || targetContainer.get() == resourceContainer || IsTransferingTo(targetContainer.get()))
        return false;
    TransferSubController* targetTransfer = targetContainer->Transfer();
    ResourceContainerModel& targetModel = targetContainer->BaseModel();
    ResourceContainerModel& source = Model();
    Running& running = _transferingTo.emplace_back();
    running.target = targetContainer;
    running.model = &targetModel;
    running.earned = _rewardPerTaken ? targetModel.EarnedMoney() : nullptr;
    running.views = targetContainer->PlainViewsSlot();
    if (_transferService) running.prepared = _transferService->PrepareTransfer(*resourceContainer, *targetContainer);
    if (_gameRule && running.views && _ownViews && &targetModel != &source) {
        running.steady = _gameRule->SteadyTermOf(running.prepared.get());
        if (running.steady != &ResourceContainerTansferService::kNeverSteady) {
            _steadyVideo = _gameRule->SteadyVideoFlag();
            _steadyVideoMultiplier = _gameRule->SteadyVideoMultiplier();
        }
    }
    // The back link is a plain pointer: it does not keep the source alive, so a stop must remove
    // it before the source goes.
    if (targetTransfer) targetTransfer->_transferingFrom.push_back(resourceContainer);
    return true;
}

bool TransferSubController::StopTransferOvertime(const IResourceContainerController* targetContainer)
{
    const auto it = std::find_if(_transferingTo.begin(), _transferingTo.end(),
                                 [&](const Running& running) { return running.target.get() == targetContainer; });
    if (it == _transferingTo.end()) return false;
    // Held until the target's list is updated.
    const std::shared_ptr<IResourceContainerController> target = std::move(it->target);
    _transferingTo.erase(it);
    if (TransferSubController* targetTransfer = target->Transfer()) {
        auto& from = targetTransfer->_transferingFrom;
        const auto source = std::find(from.begin(), from.end(), resourceContainer);
        if (source != from.end()) from.erase(source);
    }
    return true;
}

bool TransferSubController::IsTransferingTo(const IResourceContainerController* targetContainer) const
{
    return std::any_of(_transferingTo.begin(), _transferingTo.end(),
                       [&](const Running& running) { return running.target.get() == targetContainer; });
}

bool TransferSubController::IsReceivingTransferFrom(const IResourceContainerController* sourceContainer) const
{
    return std::find(_transferingFrom.begin(), _transferingFrom.end(), sourceContainer) != _transferingFrom.end();
}

// The pour of a tick, TransferTo's and any whose containers have views to tell or change only
// through their calls. The target is changed (and told) before the source.
float TransferSubController::PourAt(ResourceContainerModel& source, const std::shared_ptr<ViewsSubController>* ownViews,
                                    const double* reward, float amount, IResourceContainerController& targetContainer,
                                    ResourceContainerModel& target, const std::shared_ptr<ViewsSubController>* targetViews,
                                    double* earned, float rate)
{
    // The source cannot give more than it holds: asked for 5 with 3 left, the pour is 3. The
    // source is then charged that whole amount, even where CutPour makes the target's change a
    // different number.
    amount = std::min(amount, source.Amount);
    const float change = detail::CutPour(rate, amount, target);
    if (rate > 0.0f) {
        if (targetViews) detail::AddAndTell(target, *targetViews, change);
        else targetContainer.Add(change);
    } else {
        if (targetViews) detail::SubstractAndTell(target, *targetViews, change);
        else targetContainer.Substract(change);
    }
    const float taken = ownViews ? detail::SubstractAndTell(source, *ownViews, amount) : resourceContainer->Substract(amount);
    // Paid on what the source reported as taken: a reward of 2 and 3 taken add 6.
    if (reward && earned) *earned += *reward * static_cast<double>(taken);
    return taken;
}

// A single pour with no running entry: rate, models and views are looked up anew on each call.
// Without a service the rate is 1, which adds to the target.
float TransferSubController::TransferTo(float amount, IResourceContainerController& targetContainer)
{
    const float rate = _transferService ? _transferService->CalculateTransferRate(*resourceContainer, targetContainer) : 1.0f;
    ResourceContainerModel& targetModel = targetContainer.BaseModel();
    ResourceContainerModel& source = Model();
    return PourAt(source, _ownViews, _rewardPerTaken, amount, targetContainer, targetModel, targetContainer.PlainViewsSlot(),
                  _rewardPerTaken ? targetModel.EarnedMoney() : nullptr, rate);
}

void TransferSubController::TickFrom(float deltaTime, size_t from, bool anyFinished)
{
    IResourceContainerTransferService* const service = _transferService.get();
    ResourceContainerTansferService* const rule = _gameRule;
    ResourceContainerModel& source = Model();
    const std::shared_ptr<ViewsSubController>* const ownViews = _ownViews;
    const double* const reward = _rewardPerTaken;
    // By index: a pour that tells views may see them change this list. What a pour needs of the
    // transfer is copied out before it, so nothing is read through the list during the calls.
    for (size_t i = from; i < _transferingTo.size(); ++i) {
        const Running& running = _transferingTo[i];
        IResourceContainerController& target = *running.target;
        ResourceContainerModel& after = *running.model;
        double* const earned = running.earned;
        const std::shared_ptr<ViewsSubController>* const views = running.views;
        const void* const prepared = running.prepared.get();
        // Without any service both speed and rate are 1: a deltaTime of 0.5 then pours 0.5, if the
        // source has it.
        const IResourceContainerTransferService::Transfer answer =
            rule && ResourceContainerTansferService::TicksInLine(prepared) ? rule->TickTransfer(prepared)
            : service ? service->CalculateTransfer(*resourceContainer, target, prepared)
                      : IResourceContainerTransferService::Transfer{1.0f, 1.0f};
        const float rate = answer.rate;
        PourAt(source, ownViews, reward, answer.speed * deltaTime, target, after, views, earned, rate);
        // A filling target is done at its capacity, a draining one at 0. With a capacity of 10, an
        // amount of 10 ends a transfer at rate 1 but not one at rate -1; a rate of 0 ends only
        // with the source.
        if ((rate > 0.0f && after.Amount >= after.Capacity) || (rate < 0.0f && after.Amount <= 0.0f)) {
            // The first finish of a pass clears leftovers; with anyFinished passed in as true, the
            // entry TickEnded put there is kept.
            if (!anyFinished) _transferingContainersFinished.clear();
            anyFinished = true;
            _transferingContainersFinished.push_back(&target);
        }
    }
    EndFinished(anyFinished);
}

// Carries on a tick in which the transfer at index has already ended: that one is noted as
// finished and the rest are poured from index + 1. The index must lie within the list.
void TransferSubController::TickEnded(float deltaTime, size_t index)
{
    _transferingContainersFinished.clear();
    _transferingContainersFinished.push_back(_transferingTo[index].target.get());
    TickFrom(deltaTime, index + 1, true);
}

void TransferSubController::EndFinished(bool anyFinished)
{
    if (Model().Amount <= 0.0f) {
        _transferingContainersFinished.clear();
        for (const Running& running : _transferingTo) _transferingContainersFinished.push_back(running.target.get());
        anyFinished = true;
    }
    if (!anyFinished) return;
    // Stopping erases from _transferingTo, so it waits until the loops over that list are done;
    // inside them an erase would shift the entries and skip one.
    for (IResourceContainerController* finished : _transferingContainersFinished) StopTransferOvertime(finished);
    _transferingContainersFinished.clear();
}

// Stops the outgoing transfers only; those coming in are left to StopIncomingTransfers.
void TransferSubController::Dispose()
{
    while (!_transferingTo.empty()) StopTransferOvertime(_transferingTo.back().target.get());
}

void TransferSubController::StopIncomingTransfers()
{
    while (!_transferingFrom.empty()) {
        IResourceContainerController* source = _transferingFrom.back();
        const size_t before = _transferingFrom.size();
        if (TransferSubController* transfer = source ? source->Transfer() : nullptr)
            transfer->StopTransferOvertime(resourceContainer);
        // The source's stop normally removes this entry through the back link. If the list did not
        // shrink, say because the source has no transfer part, the entry is dropped by hand, or
        // the loop would never end.
        if (_transferingFrom.size() == before) _transferingFrom.pop_back();
    }
}

} // namespace game::resources
