#pragma once

#include "game/resources/ContainerAmounts.h"
#include "game/resources/IResourceContainerController.h"
#include "game/resources/IResourceContainerTransferService.h"
#include "game/resources/ResourceContainerModel.h"
#include "game/resources/ResourceContainerTansferService.h"
#include "platform/di/Need.h"
#include "platform/di/PlaceholderFactory.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace game::resources {

// The timed transfers of a container into others. A transfer runs from StartTransferOvertime until its
// target is full (positive rate) or empty (negative rate), the source is empty, it is stopped, or the
// source is disposed. Nobody is told that a transfer ended: starters poll IsTransferingTo.
class alignas(64) TransferSubController : public platform::di::IInjectable {
public:
    using Factory = platform::di::PlaceholderFactory<TransferSubController, IResourceContainerController*>;

    explicit TransferSubController(IResourceContainerController* container) : resourceContainer(container) {}
    ~TransferSubController() override = default;

    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    // False when a transfer to the target already runs (or the target is none or this container).
    bool StartTransferOvertime(const std::shared_ptr<IResourceContainerController>& targetContainer);
    // False when no transfer to the target runs.
    bool StopTransferOvertime(const IResourceContainerController* targetContainer);
    bool IsTransferingTo(const IResourceContainerController* targetContainer) const;
    bool IsReceivingTransferFrom(const IResourceContainerController* sourceContainer) const;
    // Pours up to `amount` of this container into the target by the rule's rate; answers what was taken.
    float TransferTo(float amount, IResourceContainerController& targetContainer);

    void Initialize() {}
    // In line: a container's tick takes it every frame it pours into anything.
    inline void Tick(float deltaTime);
    // Stops every outgoing transfer, the most recently started first; incoming ones are their sources'.
    void Dispose();
    // Stops every source pouring into this container, the most recent first: what is about to be
    // disposed must not go on taking water that would be lost with it.
    void StopIncomingTransfers();

    size_t TransferCount() const { return _transferingTo.size(); }
    IResourceContainerController* Container() const { return resourceContainer; }

protected:
    // TransferTo once the rate is known (a tick asks the rule for rate and speed together), `earned`
    // being where the target keeps the money its pours earn (ResourceContainerModel::EarnedMoney).
    // `targetViews` is the target's PlainViewsSlot: with one the target is changed without a call.
    float PourAt(ResourceContainerModel& source, const std::shared_ptr<ViewsSubController>* ownViews,
                 const double* reward, float amount, IResourceContainerController& targetContainer,
                 ResourceContainerModel& targetModel, const std::shared_ptr<ViewsSubController>* targetViews,
                 double* earned, float rate);

    // What the steady tick reads of the sub-controller lies in its first cache line (the class starts
    // one): the list, this container's model, where the speed video is read, and the reward with
    // where it is kept; what a tick rarely reads follows.

    // The running transfers in the order they started, each with what a tick reads of it, taken when
    // it starts, side by side so a tick walks one list: first what every pour reads (the target's
    // model, which a container keeps for its whole life; the game rule's steady term for the pair;
    // where the target keeps the money this container's pours earn, when they earn any; the target's
    // PlainViewsSlot), then the target (the source keeps it alive while it pours) and what the rule
    // prepared for the pair. One cache line each.
    struct alignas(64) Running {
        ResourceContainerModel* model = nullptr;
        // The rule's term when the rule is the game's and knows the pair, and both containers are
        // changed in place (each says where its views are) on models of their own; never holds
        // otherwise.
        const ResourceContainerTansferService::SteadyTerm* steady = &ResourceContainerTansferService::kNeverSteady;
        double* earned = nullptr;
        const std::shared_ptr<ViewsSubController>* views = nullptr;
        std::shared_ptr<IResourceContainerController> target;
        std::shared_ptr<const void> prepared;
    };
    std::vector<Running> _transferingTo;
    // This container's model, kept as the targets' are, taken on first use (with its PlainViewsSlot).
    ResourceContainerModel* _model = nullptr;
    // Where the game's rule reads whether the speed video runs, once it gave a transfer of this
    // container a steady term, and the video's multiplier (the balance never changes once read): the
    // steady tick reads them here rather than through the rule.
    const bool* _steadyVideo = nullptr;
    // The money a target earns per unit taken from this container, where the sub-controller keeps it
    // (a water container's RewardPerFire, which is `_reward`); none: pours earn nothing.
    const double* _rewardPerTaken = nullptr;
    double _reward = 0.0;
    float _steadyVideoMultiplier = 1.0f;

    IResourceContainerController* resourceContainer = nullptr;
    const std::shared_ptr<ViewsSubController>* _ownViews = nullptr;
    inline ResourceContainerModel& Model();
    std::shared_ptr<IResourceContainerTransferService> _transferService;
    // The service when it is the game's rule, whose answers for the records it prepared a tick works
    // out in line; none: the tick asks the service.
    ResourceContainerTansferService* _gameRule = nullptr;
    // Sources pouring into this container; each removes itself when its transfer stops.
    std::vector<IResourceContainerController*> _transferingFrom;
    // The transfers a tick ends, reused by every tick, so a steady tick allocates nothing.
    std::vector<IResourceContainerController*> _transferingContainersFinished;

private:
    // The tick for whatever the steady one does not take, from the transfer at `from` on: views to
    // tell, a rule to ask, a workshop to work out again, a value that is not a number, transfers that
    // end. `anyFinished`: the ended list already holds the transfers ended before `from`.
    [[gnu::noinline]] void TickFrom(float deltaTime, size_t from, bool anyFinished);
    // The steady tick's transfer at `index` ended: noted, and the tick goes on from the next one.
    [[gnu::noinline, gnu::cold]] void TickEnded(float deltaTime, size_t index);
    // Stops the ended transfers, all of them when the source is empty.
    [[gnu::noinline, gnu::cold]] void EndFinished(bool anyFinished);
};

namespace detail {
// A pour's cut: `amount` leaves the source at `rate`, cut to the target's room (a positive rate) or
// to what the target holds (a negative one). Returns what the target gains or loses.
inline float CutPour(float rate, float& amount, const ResourceContainerModel& target)
{
    if (rate > 0.0f) {
        const float room = target.Capacity - target.Amount;
        if (rate * amount > room) amount = room / rate;
        return rate * amount;
    }
    const float held = target.Amount;
    float removed = amount * -rate;
    if (rate < 0.0f && removed >= held) {
        // Cut to what the target holds: it loses all of it, so a fire poured out lands on exactly 0
        // whatever the rounding of held / -rate * -rate.
        amount = held / -rate;
        removed = held;
    }
    return removed;
}
} // namespace detail

// Taken in line by every pour; the first use resolves what it keeps.
inline ResourceContainerModel& TransferSubController::Model()
{
    if (!_model) [[unlikely]] {
        _model = &resourceContainer->BaseModel();
        _ownViews = resourceContainer->PlainViewsSlot();
    }
    return *_model;
}

// Every running transfer pours every frame. The steady tick takes a frame in which nothing is told
// and nothing asked: each pour by the game rule's term, into a container with no view bound, out of
// this one with none, at workshop levels read as the rule last worked them out, cut by neither the
// source nor the target. It calls nothing, keeps what the source holds in a register (no target is
// the source), and the first transfer it cannot take hands the rest of the frame to TickFrom, before
// anything of that transfer is changed.
//
// What it does is PourAt's, less what cannot happen there: the amount is a number between 0 and what
// the source holds (a term's speed, the video's multiplier, the frame and the source's amount are
// all at least 0), so each change is a number of at least 0 and the source gives exactly the amount;
// a fire left with more than it loses keeps more than 0.
[[gnu::always_inline]] inline void TransferSubController::Tick(float deltaTime)
{
    const Running* const transfers = _transferingTo.data();
    const Running* const end = transfers + _transferingTo.size();
    if (transfers == end || !_steadyVideo) [[unlikely]]
        return TickFrom(deltaTime, 0, false);
    // A steady term was given with this container's model known.
    ResourceContainerModel& source = *_model;
    float held = source.Amount;
    // The frame and what the source holds at least 0, in one test: a frame that is not a number fails
    // it, and a source amount that is not one pours as the general tick pours it.
    if (source.BoundViews != 0 || !(std::min(deltaTime, held) >= 0.0f)) [[unlikely]]
        return TickFrom(deltaTime, 0, false);
    // The multiplier lies past the first line: read only while the video runs.
    float bonus = 1.0f;
    if (*_steadyVideo) bonus = _steadyVideoMultiplier;
    // Read once, as nothing in the loop writes it. A container that earns nothing keeps 0 there and
    // gives its transfers nowhere to keep money.
    const double reward = _reward;
    // What the source holds is written back once, before the tick leaves the loop: no target is the
    // source, so nothing in the loop reads it.
    for (const Running* running = transfers; running != end; ++running) {
        ResourceContainerModel& target = *running->model;
        const ResourceContainerTansferService::SteadyTerm& term = *running->steady;
        if (target.BoundViews != 0 || !term.Holds()) [[unlikely]] {
            source.Amount = held;
            return TickFrom(deltaTime, static_cast<size_t>(running - transfers), false);
        }
        const float amount = std::min(term.speed * bonus * deltaTime, held);
        const float had = target.Amount;
        bool ended = false;
        if (term.rate < 0.0f) {
            const float removed = amount * -term.rate;
            // Cut to what the fire holds (or not a number): the general pour.
            if (!(removed < had)) [[unlikely]] {
                source.Amount = held;
                return TickFrom(deltaTime, static_cast<size_t>(running - transfers), false);
            }
            target.Amount = had - removed;
        } else {
            const float added = term.rate * amount;
            // Cut to the target's room (or not a number): the general pour.
            if (!(added <= target.Capacity - had)) [[unlikely]] {
                source.Amount = held;
                return TickFrom(deltaTime, static_cast<size_t>(running - transfers), false);
            }
            const float now = had + added;
            // Rounding must never leave the amount above the capacity.
            target.Amount = now > target.Capacity ? target.Capacity : now;
            ended = target.Amount >= target.Capacity;
        }
        held -= amount;
        if (running->earned) *running->earned += reward * static_cast<double>(amount);
        if (ended) [[unlikely]] {
            source.Amount = held;
            return TickEnded(deltaTime, static_cast<size_t>(running - transfers));
        }
    }
    source.Amount = held;
    if (held <= 0.0f) [[unlikely]]
        EndFinished(false);
}

} // namespace game::resources
