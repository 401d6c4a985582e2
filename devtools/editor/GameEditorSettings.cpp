/*
 * Holds the overlay's sizing rules and hands the settings to injection. The selected layout is a
 * raw pointer into the same object's own two records, so each read goes through one accessor with
 * a fallback, and both copy operations have to re-aim that pointer.
 */
#include "devtools/editor/GameEditorSettings.h"

#include "platform/di/Container.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"

namespace devtools {

int PlatformGameEditorSettings::menuHeight() const
{
    // Padding counts twice, above and below the panel: with the defaults on a 720 pixel high
    // screen, 720 - 40 - 2 * 5 = 670.
    return platform::engine::Screen::height() - _menuBarHeight - 2 * _menuBarPadding;
}

const PlatformGameEditorSettings& GameEditorSettings::currentPlatformSettings() const
{
    static const PlatformGameEditorSettings defaults;
    return _currentPlatformSettings ? *_currentPlatformSettings : defaults;
}

// A copy points at its own layouts, never at the original's.
GameEditorSettings::GameEditorSettings(const GameEditorSettings& other)
    : platform::engine::Asset(other), desktopUI(other.desktopUI), mobileUI(other.mobileUI)
{
    if (other._currentPlatformSettings == &other.desktopUI) _currentPlatformSettings = &desktopUI;
    else if (other._currentPlatformSettings == &other.mobileUI) _currentPlatformSettings = &mobileUI;
}

GameEditorSettings& GameEditorSettings::operator=(const GameEditorSettings& other)
{
    if (this == &other) return *this;
    platform::engine::Asset::operator=(other);
    desktopUI = other.desktopUI;
    mobileUI = other.mobileUI;
    // Matched by address, not by content, so two layouts with equal numbers stay distinct. A
    // source with no choice clears the choice held here.
    _currentPlatformSettings = other._currentPlatformSettings == &other.desktopUI  ? &desktopUI
                               : other._currentPlatformSettings == &other.mobileUI ? &mobileUI
                                                                                   : nullptr;
    return *this;
}

void DIGameEditorInstaller::InstallBindings(platform::di::Container& container)
{
    if (!settings) {
        platform::engine::Log::Error("DIGameEditorInstaller: no settings are set; the debug overlay gets none.");
        return;
    }
    container.Bind<GameEditorSettings>().FromInstance(settings);
}

} // namespace devtools
