#pragma once

#include "platform/di/IInjectable.h"

#include <memory>
#include <string>

namespace kernel {
class IFsm;
}
namespace platform::engine {
class GameObject;
}

namespace meta::tutorials {

namespace Secondary {
class ITutorialEventsListener;
class ITutorialProgressService;
class ITutorialView;
} // namespace Secondary

// One tutorial as the runner drives it. The game says when it may start, when its goal already holds and
// which variables its machine gets; the base enables and disables its view and records its progress.
class TutorialController : public platform::di::IInjectable {
public:
    explicit TutorialController(Secondary::ITutorialView* view);
    ~TutorialController() override;

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    // The same as the container's injection, for compositions made by hand.
    void InjectDependencies(std::shared_ptr<Secondary::ITutorialProgressService> progressService,
                            std::shared_ptr<Secondary::ITutorialEventsListener> eventsListener);

    // The view's id, read once: the view goes with its scene, the id is asked after that too.
    const std::string& Id() const { return _id; }
    bool IsCompleted() const;
    bool IsPlaying() const { return _isPlaying; }
    Secondary::ITutorialView* View() const { return _view; }

    void Initialize();
    void Start();
    void Finish();
    void Complete();
    void CompleteStep(int step);
    void SendEvent(const std::string& eventName);
    void OnGameplayEventTriggered(const std::string& eventId);
    void SubscribeToEvents();
    void UnSubscribeToEvents();
    void Dispose();

    virtual void SetVariables(kernel::IFsm* machine) = 0;
    virtual bool ShouldStart() = 0;
    virtual bool ShouldBeCompleted() = 0;

protected:
    virtual void SubscribeToEventsInternal() = 0;
    virtual void UnSubscribeToEventsInternal() = 0;
    // Writes only when the machine, the name and the object are all there and the machine has a scene-object
    // variable of that name.
    void SetSceneObjectReference(kernel::IFsm* machine, const std::string& variableName,
                                 platform::engine::GameObject* sceneObject);

    Secondary::ITutorialView* _view;
    std::shared_ptr<Secondary::ITutorialProgressService> _progressService;
    std::shared_ptr<Secondary::ITutorialEventsListener> _eventsListener;

private:
    std::string _id;
    bool _isSubscribedToEvents = false;
    bool _isPlaying = false;
};

} // namespace meta::tutorials
