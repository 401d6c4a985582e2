/*
 * Turns a state hash into child activations: the enter and exit callbacks call Apply, which finds
 * the setup by the state's name and runs each child's action for that direction. The name comes
 * from the nodesNames table, so without that table no setup is found and Apply only logs a
 * warning. Awake fills in handles that were left unset, so it has to run before the callbacks
 * unless nodesNames was already set.
 */
#include "kernel/utils/AnimationChildManagement.h"

#include <string>

#include "platform/engine/Log.h"

namespace kernel {

void AnimationChildManagement::JsonFields(platform::json::FieldList<AnimationChildManagement>& f)
{
    f.Field("animator", &AnimationChildManagement::animator);
    f.Field("nodesNames", &AnimationChildManagement::nodesNames);
    f.Field("nodesSetup", &AnimationChildManagement::nodesSetup);
}

void AnimationChildManagement::Awake()
{
    if (!animator.get()) animator = platform::engine::Handle<platform::engine::Animator>::From(
                             GetComponent<platform::engine::Animator>());
    if (!nodesNames.get()) nodesNames = platform::engine::Handle<AnimationNodesNames>::From(GetComponent<AnimationNodesNames>());
    // JsonFields of a setup does not list its animator, so it is copied in here, once the owner's
    // own is settled.
    SyncSetupAnimators();
}

void AnimationChildManagement::SyncSetupAnimators()
{
    for (auto& setup : nodesSetup) setup.animator = animator;
}

const AnimationChildManagement::NodeSetup* AnimationChildManagement::FindSetup(int nodeHash) const
{
    const AnimationNodesNames* names = nodesNames.get();
    if (!names) return nullptr;
    const std::string name = names->FindNodeNameByHash(nodeHash);
    // The result points into nodesSetup, so it must not be kept across a change of that vector.
    for (const auto& setup : nodesSetup)
        if (setup.nodeName == name) return &setup;
    return nullptr;
}

void AnimationChildManagement::Apply(int nodeHash, bool entering)
{
    const NodeSetup* setup = FindSetup(nodeHash);
    if (!setup) {
        platform::engine::Log::Warning("No setup for node " + std::to_string(nodeHash) + " found.");
        return;
    }
    for (const auto& childSetup : setup->children) {
        platform::engine::GameObject* child = childSetup.child.get();
        // A child that is gone or was never set is skipped, and the rest still get their action.
        if (!child) continue;
        switch (entering ? childSetup.onEnter : childSetup.onExit) {
        case eAction::Enable: child->SetActive(true); break;
        case eAction::Disable: child->SetActive(false); break;
        case eAction::Nothing: break;
        }
    }
}

void AnimationChildManagement::OnAnimatorStateEntered(platform::engine::Animator&, int nodeHash)
{
    Apply(nodeHash, true);
}

void AnimationChildManagement::OnAnimatorStateExited(platform::engine::Animator&, int nodeHash)
{
    Apply(nodeHash, false);
}

} // namespace kernel
