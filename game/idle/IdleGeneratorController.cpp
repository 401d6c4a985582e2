/*
 * Runs one idle generator: it pairs a model with a calculator, checks and pays for level-ups, and
 * updates the bound view if there is one. A paid level-up goes from the check to the payment, the
 * model, the view and the listener, in that order. Dependencies have to be injected before
 * Initialize, which points the calculator at the model. Initialising, disposing, loading and
 * levelling up also advance one revision counter shared by all generators.
 */
#include "game/idle/IdleGeneratorController.h"
#include "game/idle/IdleGeneratorsRevision.h"

#include "platform/engine/Log.h"

namespace game::idle {

namespace {
// Starts at 1, so a reader that begins with a remembered 0 sees a change on its first comparison.
std::uint64_t idleGeneratorsRevision = 1;
} // namespace

std::uint64_t GeneratorsRevision() { return idleGeneratorsRevision; }
void MarkGeneratorsChanged() { ++idleGeneratorsRevision; }

// A null model is replaced by a default one, so the methods below use model without checking it.
IdleGeneratorController::IdleGeneratorController(std::shared_ptr<IdleGeneratorModel> generatorModel)
    : model(generatorModel ? std::move(generatorModel) : std::make_shared<IdleGeneratorModel>())
{
}

platform::di::NeedList IdleGeneratorController::Needs()
{
    return {platform::di::Need::Of<IdleCalculatorController>(),
            platform::di::Need::Optional<IIdleGeneratorEventsListener>(),
            platform::di::Need::Of<IIdleGeneratorCurrencyService>()};
}

void IdleGeneratorController::Inject(platform::di::Container& container)
{
    // A subclass may have brought its own calculator already; it keeps it.
    std::shared_ptr<IdleCalculatorController> calculator =
        Calculator ? Calculator : container.Resolve<IdleCalculatorController>();
    InjectDependencies(std::move(calculator), container.TryResolve<IIdleGeneratorEventsListener>(),
                       container.Resolve<IIdleGeneratorCurrencyService>());
}

void IdleGeneratorController::InjectDependencies(std::shared_ptr<IdleCalculatorController> calculator,
                                                 std::shared_ptr<IIdleGeneratorEventsListener> listener,
                                                 std::shared_ptr<IIdleGeneratorCurrencyService> currencyService)
{
    Calculator = std::move(calculator);
    _listener = std::move(listener);
    _currencyService = std::move(currencyService);
}

bool IdleGeneratorController::IsAtMaxLevel() const { return model->level >= MaxLevel(); }

const std::string& IdleGeneratorController::CurrencyId() const
{
    // Static, because the method returns a reference that must outlive the call.
    static const std::string none;
    return model->staticModel ? model->staticModel->currencyId : none;
}

void IdleGeneratorController::Initialize()
{
    MarkGeneratorsChanged();
    if (Calculator) Calculator->Initialize(model);
}

void IdleGeneratorController::Dispose()
{
    MarkGeneratorsChanged();
    if (Calculator) Calculator->Dispose();
}

void IdleGeneratorController::LoadPersistentData(const IdleGeneratorPersistentData& persistentModel)
{
    // Only the level is taken over; this method neither refreshes the view nor tells the listener.
    model->level = persistentModel.level;
    MarkGeneratorsChanged();
}

std::shared_ptr<IdleGeneratorPersistentData> IdleGeneratorController::GeneratePersistentData() const
{
    return std::make_shared<IdleGeneratorPersistentData>(*model);
}

void IdleGeneratorController::ShowViewCurrentLevel()
{
    if (model->level > 0 && baseView != nullptr) baseView->ShowLevel(model->level);
}

void IdleGeneratorController::BindView(IIdleGeneratorView* view)
{
    baseView = view;
    if (baseView != nullptr) {
        static const std::vector<int32_t> none;
        baseView->SetVisualLevels(model->staticModel ? model->staticModel->bonusLevels : none);
    }
    BindViewInternal(view);
}

void IdleGeneratorController::UnbindView()
{
    if (baseView != nullptr) baseView->ClearVisualLevels();
    // Runs while baseView is still set, so the hook can still reach the view.
    UnbindViewInternal();
    baseView = nullptr;
}

bool IdleGeneratorController::CanLevelUp(int32_t deltaLevel) const
{
    // No level-down exists, and buying nothing is no level-up.
    if (deltaLevel <= 0) return false;
    // Added in 64 bits: a level of 10 plus a deltaLevel of 2147483647 would overflow int32_t and
    // could slip under the cap.
    if (static_cast<int64_t>(MaxLevel()) < static_cast<int64_t>(model->level) + deltaLevel) return false;
    if (!_currencyService || !Calculator) return false;
    return _currencyService->CanAffordCurrencyPrice(CurrencyId(), Calculator->GetMultipleCost(deltaLevel));
}

bool IdleGeneratorController::LevelUpMultiple(int32_t deltaLevel)
{
    if (!CanLevelUp(deltaLevel)) return false;
    // Priced before the level rises, since GetMultipleCost counts from the model's current level.
    const double price = Calculator->GetMultipleCost(deltaLevel);
    _currencyService->SpendAmount(CurrencyId(), price, model->id);
    model->level += deltaLevel;
    MarkGeneratorsChanged();
    ShowViewCurrentLevel();
    // Comes last, so the listener finds the level already paid for, raised and shown.
    if (_listener) _listener->OnGeneratorLevelUp(*this);
    return true;
}

} // namespace game::idle
