#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <functional>
#include <string>

namespace server {

// The one-button menu that explains advertising tracking before the platform asks. It lives across
// scene changes; the last one started is the live one.
class IdfaConfirmationMenu : public platform::engine::Component {
public:
    ~IdfaConfirmationMenu() override;

    void Start() override;

    // The live menu, or none.
    static IdfaConfirmationMenu* Instance();

    void SetText(const std::string& text);
    void SetCallback(std::function<void()> callback) { _callback = std::move(callback); }
    // Switches background and content on; the button runs the stored callback once per click, however
    // often the menu is shown.
    void Show();
    // Removes every click listener and switches both off.
    void Hide();
    void OnButtonClicked();

    platform::engine::Handle<platform::ui::Button> _button;
    platform::engine::Handle<platform::ui::Text> _text;
    platform::engine::Handle<platform::engine::GameObject> _background;
    platform::engine::Handle<platform::engine::GameObject> _content;

    static void JsonFields(platform::json::FieldList<IdfaConfirmationMenu>& f)
    {
        f.Field("_button", &IdfaConfirmationMenu::_button);
        f.Field("_text", &IdfaConfirmationMenu::_text);
        f.Field("_background", &IdfaConfirmationMenu::_background);
        f.Field("_content", &IdfaConfirmationMenu::_content);
    }

private:
    void SetShown(bool shown);

    std::function<void()> _callback;
    bool _listening = false;
};

} // namespace server
