#pragma once

#include "platform/di/IInjectable.h"
#include "platform/engine/Handle.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/framework/ButtonBase.h"
#include "ui/framework/Menu.h"

#include <memory>

namespace kernel {
class GameSettings;
}

namespace ui {

// The popup shown when the server asks for a newer app: while it has the focus its download button
// opens the game's store page.
class NewVersionPopup : public Menu, public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    platform::engine::Handle<platform::ui::CanvasGroup> contentArea;
    platform::engine::Handle<ButtonBase> downloadButton;
    std::shared_ptr<kernel::GameSettings> _gameSettings;

    static void JsonFields(platform::json::FieldList<NewVersionPopup>& f)
    {
        f.Base<Menu>();
        f.Field("contentArea", &NewVersionPopup::contentArea);
        f.Field("downloadButton", &NewVersionPopup::downloadButton);
    }

protected:
    // Readies the download button.
    void InitializeInternal() override;
    void DisposeInternal() override {}
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    platform::tween::Sequence ShowInternal() override;
    platform::tween::Sequence HideInternal() override;
    void ShowInstantlyInternal() override {}
    void HideInstantlyInternal() override {}

private:
    void OnDownloadButtonClicked();

    std::uint64_t _downloadListener = 0;
    bool _listening = false;
};

} // namespace ui
