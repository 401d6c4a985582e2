#pragma once

#include <string>
#include <vector>

#include "kernel/utils/AnimationNodesNames.h"
#include "kernel/utils/IAnimationStateListener.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"

namespace kernel {

// Switches configured child objects on and off as the animator enters and leaves named states.
class AnimationChildManagement : public platform::engine::Component, public IAnimationStateListener {
public:
    enum class eAction { Nothing = 0, Enable = 1, Disable = 2 };

    struct ChildSetup {
        platform::engine::Handle<platform::engine::GameObject> child;
        eAction onEnter = eAction::Nothing;
        eAction onExit = eAction::Nothing;

        static void JsonFields(platform::json::FieldList<ChildSetup>& f)
        {
            f.Field("child", &ChildSetup::child);
            f.Field("onEnter", &ChildSetup::onEnter);
            f.Field("onExit", &ChildSetup::onExit);
        }
    };

    struct NodeSetup {
        std::string nodeName = "NONE";
        std::vector<ChildSetup> children;
        // Kept equal to the owner's animator.
        platform::engine::Handle<platform::engine::Animator> animator;

        static void JsonFields(platform::json::FieldList<NodeSetup>& f)
        {
            f.Field("nodeName", &NodeSetup::nodeName);
            f.Field("children", &NodeSetup::children);
        }
    };

    platform::engine::Handle<platform::engine::Animator> animator;
    platform::engine::Handle<AnimationNodesNames> nodesNames;
    std::vector<NodeSetup> nodesSetup;

    static void JsonFields(platform::json::FieldList<AnimationChildManagement>& f);

    // Takes the animator and the names table from its own object when they are not set.
    void Awake() override;

    void OnAnimatorStateEntered(platform::engine::Animator& animator, int nodeHash) override;
    void OnAnimatorStateExited(platform::engine::Animator& animator, int nodeHash) override;

    // Copies `animator` into every setup (after the animator or the setups changed).
    void SyncSetupAnimators();

    // The first setup named as the state, or none.
    const NodeSetup* FindSetup(int nodeHash) const;

private:
    void Apply(int nodeHash, bool entering);
};

} // namespace kernel
