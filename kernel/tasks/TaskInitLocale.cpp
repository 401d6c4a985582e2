/*
 * Picks a language code and applies it to the shared localisation, creating that localisation
 * first if none is installed. The kernel settings are optional and matter only for the forced
 * language. Failures are logged and swallowed, so tasks that wait on this one are not held up by
 * missing texts.
 */
#include "kernel/tasks/TaskInitLocale.h"

#include "kernel/KernelSettings.h"
#include "kernel/utils/LanguageUtil.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/localization/Localization.h"

#include <exception>
#include <filesystem>
#include <optional>

namespace kernel {

using platform::engine::Log;
using platform::localization::LanguageCode;
using platform::localization::Localization;

namespace {
// The texts of the running content when nobody installed a shared localisation yet.
Localization& SharedLocalization()
{
    if (Localization* shared = Localization::Shared()) return *shared;
    static std::unique_ptr<Localization> fallback;
    auto* app = platform::engine::Application::TryCurrent();
    const std::string root = app ? app->Facts().contentRoot : std::string();
    fallback = std::make_unique<Localization>((std::filesystem::path(root) / "localization").string());
    // Only a raw pointer is handed over, so the static above has to keep owning the object after
    // this call.
    Localization::SetShared(fallback.get());
    return *fallback;
}
} // namespace

platform::di::NeedList TaskInitLocale::Needs()
{
    platform::di::NeedList needs = Task::Needs();
    needs.push_back(platform::di::Need::Optional<KernelSettings>());
    return needs;
}

void TaskInitLocale::Inject(platform::di::Container& container)
{
    Task::Inject(container);
    _kernelSettings = container.TryResolve<KernelSettings>();
}

void TaskInitLocale::DoStart()
{
    // Set before the work starts, so it holds even when loading fails or throws.
    dontRunAgain = true;
    try {
        auto* app = platform::engine::Application::TryCurrent();
        const bool development = app && app->Facts().developmentBuild;
        const auto forced = _kernelSettings ? _kernelSettings->forcedLanguage : KernelSettings::LANGUAGE_CODE::DISABLED;
        LanguageCode code = LanguageCode::EN;
        std::optional<LanguageCode> forcedCode;
        // The namespace is spelled out because the task's own ToString member would hide the free
        // function here.
        if (development && forced != KernelSettings::LANGUAGE_CODE::DISABLED)
            forcedCode = platform::localization::ParseLanguageCode(kernel::ToString(forced));
        // A forced value that does not parse leaves forcedCode empty, so the device language is
        // used, just as in a build that is not a development one.
        code = forcedCode ? *forcedCode : LanguageUtil::GetLanguageCode(LanguageUtil::GetDeviceLanguage());
        std::string error;
        if (!SharedLocalization().SetLanguage(code, error)) {
            // A language without texts is a plain failure; anything else (an unreadable sheet) is an error.
            if (error.empty() || error.rfind("no texts for", 0) == 0)
                Log::Error("Local localization loading failed");
            else
                Log::Error("Local localization loading exception: " + error);
        }
    } catch (const std::exception& e) {
        // Catching here lets control reach Complete below.
        Log::Error(std::string("Local localization loading exception: ") + e.what());
    }
    Complete();
}

} // namespace kernel
