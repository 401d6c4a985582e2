// A test fixture that installs the game's English texts and cultures and puts back what was there before.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Culture.h"
#include "platform/localization/Localization.h"

namespace testsupport {

class EnglishTexts : public ::testing::Test {
protected:
    using Culture = platform::engine::Culture;
    using Localization = platform::localization::Localization;

    // Everything old is saved before anything is replaced. It happens in the constructor, so the
    // texts are in place before a derived fixture's members and SetUp.
    EnglishTexts() : texts(std::string(FIRE_CONTENT_DIR) + "/localization")
    {
        previousTexts = Localization::Shared();
        previousLanguage = Culture::SystemLanguage();
        previousCulture = Culture::Current().code;
        Localization::SetShared(&texts);
        Culture::SetSystemLanguage("English");
        Culture::SetCurrent("en");
    }
    // The body runs before the members are destroyed, so the shared pointer has already left texts
    // by the time texts goes away.
    ~EnglishTexts() override
    {
        Localization::SetShared(previousTexts);
        Culture::SetSystemLanguage(previousLanguage);
        Culture::SetCurrent(previousCulture);
    }

    Localization texts;
    Localization* previousTexts = nullptr;
    std::string previousLanguage;
    std::string previousCulture;
};

}  // namespace testsupport
