/*
 * Looks up the texts of the disconnection and quit alerts and hands them with the callback to a
 * ShowAlert overload. The number of texts picks the overload: three for a single button, four for
 * a choice. Both overloads ignore their arguments, and no callback is stored.
 */
#include "kernel/utils/NativeAlert.h"

#include "kernel/utils/ExtensionsUtil.h"
#include "platform/engine/Log.h"

namespace kernel {

namespace {
const std::string kSheet = "UI";
} // namespace

void NativeAlert::ShowDisconnectionAlert(ButtonCallback onButton)
{
    // The texts are looked up at each call, so nothing here holds on to those of an earlier
    // language.
    ShowAlert(ExtensionsUtil::Localized("UI_DISCONNECTION_ALERT_TITLE", kSheet),
              ExtensionsUtil::Localized("UI_DISCONNECTION_ALERT_MESSAGE", kSheet),
              ExtensionsUtil::Localized("UI_DISCONNECTION_ALERT_RETRY_BUTTON", kSheet), std::move(onButton));
}

void NativeAlert::ShowQuitAlert(ChoiceCallback onChoice)
{
    ShowAlert(ExtensionsUtil::Localized("UI_QUIT_ALERT_TITLE", kSheet),
              ExtensionsUtil::Localized("UI_QUIT_ALERT_MESSAGE", kSheet),
              ExtensionsUtil::Localized("UI_QUIT_ALERT_POSITIVE_BUTTON", kSheet),
              ExtensionsUtil::Localized("UI_QUIT_ALERT_NEGATIVE_BUTTON", kSheet), std::move(onChoice));
}

void NativeAlert::ShowAlert(const std::string&, const std::string&, const std::string&, ButtonCallback)
{
    platform::engine::Log::Warning("ShowAlert");
}

void NativeAlert::ShowAlert(const std::string&, const std::string&, const std::string&, const std::string&,
                            ChoiceCallback)
{
    platform::engine::Log::Warning("ShowAlert");
}

// Empty because ShowAlert keeps no callback that could be cleared.
void NativeAlert::ClearAlertCallback(ButtonCallback) {}

} // namespace kernel
