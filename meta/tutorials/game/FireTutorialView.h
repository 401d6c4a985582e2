#pragma once

#include "kernel/fsm/Fsm.h"
#include "meta/tutorials/ITutorialView.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"

#include <string>

namespace meta::tutorials {

// One tutorial's object in the game scene: its state machine is the script. The object is active only
// while its tutorial plays.
class FireTutorialView : public platform::engine::Component, public Secondary::ITutorialView {
public:
    std::string _tutorialId;
    platform::engine::Handle<kernel::Fsm> _fsm;

    static void JsonFields(platform::json::FieldList<FireTutorialView>& f)
    {
        f.Field("_tutorialId", &FireTutorialView::_tutorialId);
        f.Field("_fsm", &FireTutorialView::_fsm);
    }

    std::string TutorialId() const override { return _tutorialId; }
    kernel::IFsm* Fsm() override;
    void Initialize() override;
    void Enable() override;
    void Disable() override;
    void SendEvent(const std::string& eventName) override;
    void Dispose() override;
};

} // namespace meta::tutorials
