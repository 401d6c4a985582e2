#pragma once

#include "platform/localization/Localization.h"

namespace kernel {

// The device's language and the text language the game uses for it.
class LanguageUtil {
public:
    // The engine's system language (its `systemLanguage` fact), logged as it was detected. A name the
    // language list does not know gives English.
    static platform::localization::SystemLanguage GetDeviceLanguage();
    // ES for Basque, Catalan and Spanish; EN for every other language.
    static platform::localization::LanguageCode GetLanguageCode(platform::localization::SystemLanguage language);
};

} // namespace kernel
