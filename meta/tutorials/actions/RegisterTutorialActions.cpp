/*
 * Puts the tutorial actions into the current runtime's action registry under the names listed
 * below. Each goes through Add, which notes and logs a name the registry refuses and lets the rest
 * carry on. The refused names gather in one list for the whole process, which callers can read
 * afterwards to see whether registration was complete.
 */
#include "meta/tutorials/actions/TutorialDialogActions.h"
#include "meta/tutorials/actions/TutorialFlowActions.h"
#include "meta/tutorials/actions/TutorialInputActions.h"
#include "meta/tutorials/actions/TutorialLookupActions.h"
#include "meta/tutorials/actions/TutorialMoneyActions.h"
#include "meta/tutorials/actions/TutorialPointerActions.h"
#include "platform/fsm/ActionRegistry.h"
#include "platform/fsm/FsmRuntime.h"
#include "platform/engine/Log.h"

namespace meta::tutorials {

namespace {

// A function's static is built on first use, so the list is there however early registration or a
// reader comes. Nothing here empties it, so refusals from several registries add up.
std::vector<std::string>& Refused()
{
    static std::vector<std::string> refused;
    return refused;
}

// The registry's answer decides: on true nothing more happens, on false the earlier holder of the
// name stays and the name joins the refused list.
template <class T>
void Add(platform::fsm::ActionRegistry& actions, const char* name)
{
    if (actions.Register<T>(name)) return;
    Refused().push_back(name);
    platform::engine::Log::Error(std::string("#Tutorial# The action name ") + name + " is taken; the tutorial action is not registered.");
}

} // namespace

// Empty before registration, and still empty after it when every name was accepted. The reference
// is to the live list, so later refusals show through it.
const std::vector<std::string>& RefusedFireTutorialActions() { return Refused(); }

void RegisterFireTutorialActions()
{
    auto& actions = platform::fsm::FsmRuntime::Current().Actions();
    // Once per registry: a second call would find every name taken by the first.
    if (actions.Contains("ShowTutorialDialog")) return;
    // The string is the registered name and need not match the class: LockInputAction goes in as
    // "LockInput", ShowTutorialDialog under its own name.
    Add<StartTutorialAction>(actions, "StartTutorial");
    Add<TryStartAnyTutorialAction>(actions, "TryStartAnyTutorial");
    Add<TryStartTutorialAction>(actions, "TryStartTutorial");
    Add<CompleteTutorialStepAction>(actions, "CompleteTutorialStep");
    // "FinishTutorial" is the framework tutorials' action.
    Add<FinishTutorialAction>(actions, "FinishFireTutorial");
    Add<CompleteCompletedTutorialsAction>(actions, "CompleteCompletedTutorials");
    Add<IsTutorialRunningAction>(actions, "IsTutorialRunning");
    Add<PauseGameAction>(actions, "PauseGame");
    Add<ResumeGameAction>(actions, "ResumeGame");
    // This name is also the mark tested at the top of the function, so the two strings must change
    // together.
    Add<ShowTutorialDialog>(actions, "ShowTutorialDialog");
    Add<HideTutorialDialog>(actions, "HideTutorialDialog");
    Add<LockInputAction>(actions, "LockInput");
    Add<LockInputToElementAction>(actions, "LockInputToElement");
    Add<UnlockInputAction>(actions, "UnlockInput");
    Add<AddEnoughMoneyToAffordGeneratorUnlock>(actions, "AddEnoughMoneyToAffordGeneratorUnlock");
    Add<AddEnoughMoneyToAffordGeneratorUpgrade>(actions, "AddEnoughMoneyToAffordGeneratorUpgrade");
    Add<AddEnoughMoneyToAffordGeneratorUpgradeRelative>(actions, "AddEnoughMoneyToAffordGeneratorUpgradeRelative");
    Add<GetDistrictInfoWidgetById>(actions, "GetDistrictInfoWidgetById");
    Add<GetVehicleInfoWidgetById>(actions, "GetVehicleInfoWidgetById");
    Add<GetResearchInfoWidgetById>(actions, "GetResearchInfoWidgetById");
    Add<GetStationMainWidget>(actions, "GetStationMainWidget");
    Add<GetWaterTankWidget>(actions, "GetWaterTankWidget");
    Add<GetUnitByGeneratorId>(actions, "GetUnitByGeneratorId");
    Add<ShowScreenPointerOverElement>(actions, "ShowScreenPointerOverElement");
    Add<HideScreenPointerAction>(actions, "HideScreenPointer");
    Add<ShowWorldPointerOverBuilding>(actions, "ShowWorldPointerOverBuilding");
    Add<ShowWorldPointerOverElement>(actions, "ShowWorldPointerOverElement");
    Add<HideWorldPointerAction>(actions, "HideWorldPointer");
}

} // namespace meta::tutorials
