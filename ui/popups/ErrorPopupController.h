#pragma once

#include "ui/MenuController.h"
#include "ui/popups/ErrorPopup.h"

#include <functional>
#include <memory>

namespace server::support {
class IHelpSystem;
}

namespace ui {

class ErrorPopupController : public MenuController<ErrorPopup>, public IErrorPopupEventsListener {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    // Only the last callback is kept; it runs after every hide, whichever button closed the popup.
    void Show(std::function<void()> onClosed);

    void OnContactButtonClicked() override;
    void OnOkButtonClick() override;
    void OnPopupClosed() override;

    std::shared_ptr<server::support::IHelpSystem> _helpSystem;
    std::function<void()> onClosed;

protected:
    void InitializeInternal() override;
    void PostHide() override;

private:
    bool _openHelpOnHidden = false;
};

} // namespace ui
