#pragma once

#include "kernel/tasks/Task.h"

#include <memory>

namespace kernel {
class ISaveService;
}

namespace ui {

class MessagePopupController;

// A start-up task of the game scene: after an old save was converted into money it saves the converted
// game at once and tells the player, completing when the player has closed the note. Any other save
// completes it at once.
class ShowMessagePopup : public kernel::Task {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    void DoStart() override;
    static void JsonFields(platform::json::FieldList<ShowMessagePopup>& f) { f.Base<kernel::Task>(); }

private:
    std::shared_ptr<MessagePopupController> _messagePopupController;
    std::shared_ptr<kernel::ISaveService> _saveService;
};

} // namespace ui
