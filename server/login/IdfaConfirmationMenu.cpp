#include "server/login/IdfaConfirmationMenu.h"

#include "platform/engine/GameObject.h"

namespace server {

namespace {
IdfaConfirmationMenu*& Live()
{
    static IdfaConfirmationMenu* live = nullptr;
    return live;
}
} // namespace

IdfaConfirmationMenu::~IdfaConfirmationMenu()
{
    if (Live() == this) Live() = nullptr;
}

IdfaConfirmationMenu* IdfaConfirmationMenu::Instance() { return Live(); }

void IdfaConfirmationMenu::Start()
{
    Live() = this;
    // Only a root can survive a scene change; a nested menu keeps to its scene.
    if (gameObject() && gameObject()->transform()->parent() == nullptr) platform::engine::DontDestroyOnLoad(gameObject());
    Hide();
}

void IdfaConfirmationMenu::SetText(const std::string& text)
{
    if (auto* label = _text.get()) label->text = text;
}

void IdfaConfirmationMenu::Show()
{
    // One listener however often it is shown, so one click runs the callback once.
    if (auto* button = _button.get(); button && !_listening) {
        button->AddListener([h = platform::engine::Handle<IdfaConfirmationMenu>::From(this)] {
            if (auto* menu = h.get()) menu->OnButtonClicked();
        });
        _listening = true;
    }
    SetShown(true);
}

void IdfaConfirmationMenu::Hide()
{
    if (auto* button = _button.get()) button->RemoveAllListeners();
    _listening = false;
    SetShown(false);
}

void IdfaConfirmationMenu::OnButtonClicked()
{
    if (_callback) _callback();
}

void IdfaConfirmationMenu::SetShown(bool shown)
{
    if (auto* background = _background.get()) background->SetActive(shown);
    if (auto* content = _content.get()) content->SetActive(shown);
}

} // namespace server
