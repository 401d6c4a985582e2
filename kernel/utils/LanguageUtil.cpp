/*
 * Maps the system language name to a listed language and that to a text language, with English as
 * the fallback of both steps. Neither method keeps state or calls the other.
 */
#include "kernel/utils/LanguageUtil.h"

#include "platform/engine/Culture.h"
#include "platform/engine/Log.h"

#include <string>

namespace kernel {

using platform::localization::LanguageCode;
using platform::localization::SystemLanguage;

SystemLanguage LanguageUtil::GetDeviceLanguage()
{
    // The name is logged before it is parsed, so the log still shows one that parsing rejects.
    const std::string name = platform::engine::Culture::SystemLanguage();
    platform::engine::Log::Info("Android locale detected: " + name);
    if (auto language = platform::localization::ParseSystemLanguage(name)) return *language;
    platform::engine::Log::Warning("Device language not recognised, English is used.");
    return SystemLanguage::English;
}

LanguageCode LanguageUtil::GetLanguageCode(SystemLanguage language)
{
    switch (language) {
    case SystemLanguage::Basque:
    case SystemLanguage::Catalan:
    case SystemLanguage::Spanish:
        return LanguageCode::ES;
    default:
        return LanguageCode::EN;
    }
}

} // namespace kernel
