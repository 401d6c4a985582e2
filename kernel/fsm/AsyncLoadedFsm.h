/*
 * Declares a component that wraps one state machine, routes work to its enabled child hosts and
 * can add further children by name at run time. The expected order is Inject, Initialize, Enable,
 * then repeated Tick calls, with Dispose at the end. The public settings are serialised and
 * copied, while the private members are runtime state that Inject, Initialize and SetReferences
 * fill in.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kernel/fsm/IFsm.h"
#include "kernel/fsm/SubFSMLoader.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"

namespace platform::fsm {
// Forward declarations are enough for the handle and pointer uses below; code that works with the
// result of Machine() needs the full header.
class StateMachineComponent;
class StateMachine;
} // namespace platform::fsm

namespace kernel {

// A host like Fsm whose child machines can be loaded on demand from templates through its
// SubFSMLoader (made by the injected loader factory).
class AsyncLoadedFsm : public platform::engine::Component, public IFsm, public platform::di::IInjectable {
public:
    // Passed to the loader together with prefix when Initialize creates it, so both must be set
    // before that call.
    std::string folderPath;
    std::string prefix;
    // Applied to the machine component by Initialize; a later change has no effect until
    // Initialize runs again.
    bool isManualUpdate = true;

    AsyncLoadedFsm() = default;
    AsyncLoadedFsm(const AsyncLoadedFsm& other);

    static void JsonFields(platform::json::FieldList<AsyncLoadedFsm>& f);

    void Inject(platform::di::Container& container) override;

    std::string Name() const override;
    std::string FsmEnabled() const override;
    IFsm* Parent() const override;
    bool IsEnabled() const override;
    void Initialize() override;
    void Dispose() override;
    void Tick(float deltaTime) override;
    void Enable() override;
    void Disable() override;
    void SetReferences(void* controller) override { controller_ = controller; }
    void SendEvent(const std::string& eventName) override;
    void SetGlobalFloat(const std::string& parameterName, float value) override;
    void SetGlobalInt(const std::string& parameterName, int value) override;
    void SetGlobalString(const std::string& parameterName, const std::string& value) override;
    void SetGlobalBool(const std::string& parameterName, bool value) override;
    void SetFloat(const std::string& parameterName, float value) override;
    void SetInt(const std::string& parameterName, int value) override;
    void SetString(const std::string& parameterName, const std::string& value) override;
    void SetBool(const std::string& parameterName, bool value) override;
    void SetVector3(const std::string& parameterName, const glm::vec3& value) override;
    void SetQuaternion(const std::string& parameterName, const glm::quat& value) override;
    void SetGameObject(const std::string& parameterName, platform::engine::GameObject* value) override;
    float GetFloat(const std::string& parameterName) override;
    int GetInt(const std::string& parameterName) override;
    std::string GetString(const std::string& parameterName) override;
    bool GetBool(const std::string& parameterName) override;

    // Loads (or finds) the sub-machine, adds it to the children, hands it the controller and
    // activates and enables it.
    void EnableSubFsm(const std::string& subFsmName);

    // Null until SetReferences is called. The type is erased, so the caller has to know what was
    // stored in order to cast it back.
    void* Controller() const { return controller_; }
    // Null before Initialize, in which case EnableSubFsm does nothing.
    SubFSMLoader* Loader() const { return loader_.get(); }
    platform::fsm::StateMachine* Machine() const;
    const std::vector<platform::engine::Handle<AsyncLoadedFsm>>& Children() const { return children_; }

protected:
    // Called at the end of Initialize, once the children are ready and all of them have been told
    // to initialise. DisposeInternal is called at the start of Dispose, before any machine is
    // disabled.
    virtual void InitializeInternal() {}
    virtual void DisposeInternal() {}

private:
    void DiscoverReferences();
    AsyncLoadedFsm* FirstEnabledChild() const;
    template <class T>
    T* Find(const std::string& parameterName) const;
    void MissingVariable(const std::string& parameterName) const;

    // Weak, so it must be locked before use and may turn out to be gone.
    std::weak_ptr<platform::di::Container> container_;
    std::shared_ptr<SubFSMLoader::Factory> loaderFactory_;
    platform::engine::Handle<platform::fsm::StateMachineComponent> fsm_;
    // Handles don't own the children, and an entry can resolve to null after its object is
    // destroyed. The order matters because the first enabled entry receives ticks and events.
    std::vector<platform::engine::Handle<AsyncLoadedFsm>> children_;
    platform::engine::Handle<AsyncLoadedFsm> parent_;
    std::shared_ptr<SubFSMLoader> loader_;
    // Not owned; whoever calls SetReferences must keep the object alive while it is in use.
    void* controller_ = nullptr;
};

} // namespace kernel
