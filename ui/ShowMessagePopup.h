#pragma once

#include "kernel/tasks/Task.h"

#include <memory>
#include <string>

namespace kernel {
class ISaveService;
}

namespace ui {

// A start-up task of the game scene: after an old save was converted into money it saves the converted
// game at once and tells the player. The popup is not built: headless there is no one to close it, so
// it records the message and closes at once.
class ShowMessagePopup : public kernel::Task {
public:
    static constexpr const char* MESSAGE_KEY = "UI_OLD_SAVE_CONVERTED";

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    void DoStart() override;
    static void JsonFields(platform::json::FieldList<ShowMessagePopup>& f) { f.Base<kernel::Task>(); }

    // The message the popup showed, empty when none was due.
    const std::string& ShownMessage() const { return _shownMessage; }

private:
    std::shared_ptr<kernel::ISaveService> _saveService;
    std::string _shownMessage;
};

} // namespace ui
