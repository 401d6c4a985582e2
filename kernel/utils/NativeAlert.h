#pragma once

#include <functional>
#include <string>

namespace kernel {

// Native dialogs. There are none on this platform: each alert reads its texts, logs "ShowAlert" as a
// warning and shows nothing, so its callback is never called.
class NativeAlert {
public:
    using ButtonCallback = std::function<void()>;
    // Told whether the positive button was chosen.
    using ChoiceCallback = std::function<void(bool)>;

    static void ShowDisconnectionAlert(ButtonCallback onButton);
    static void ShowQuitAlert(ChoiceCallback onChoice);
    static void ShowAlert(const std::string& title, const std::string& message, const std::string& button,
                          ButtonCallback onButton);
    static void ShowAlert(const std::string& title, const std::string& message, const std::string& acceptButton,
                          const std::string& cancelButton, ChoiceCallback onChoice);
    static void ClearAlertCallback(ButtonCallback callback);
};

} // namespace kernel
