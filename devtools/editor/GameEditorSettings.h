/*
 * Describes how large the debug overlay's parts are, once for desktop and once for mobile, and how
 * those numbers load from JSON. Panels and widgets read the sizes through GameEditorSettings,
 * which forwards each read to the selected layout, so switching layouts takes effect at the next
 * read. The selection itself is run-time state: it starts empty and is made by one of the two
 * Enable calls. The installer then shares one settings object through the container.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "platform/di/MonoInstaller.h"
#include "platform/engine/Asset.h"
#include "platform/json/FieldList.h"

namespace devtools {

// One layout of the debug overlay, in screen pixels (the font size in the GUI's unit).
struct PlatformGameEditorSettings {
    // These initial values double as the fallback sizes, since a default-constructed record stands
    // in while no layout is selected.
    std::int32_t _menuBarHeight = 40;
    std::int32_t _menuBarPadding = 5;
    std::int32_t _menuBarButtonWidth = 100;
    std::int32_t _menuWidth = 250;
    std::int32_t _menuButtonW = 100;
    std::int32_t _fontSize = 15;
    std::int32_t _toggleSize = 10;

    int menuBarHeight() const { return _menuBarHeight; }
    int menuBarPadding() const { return _menuBarPadding; }
    int menuBarButtonWidth() const { return _menuBarButtonWidth; }
    int menuWidth() const { return _menuWidth; }
    int menuButtonW() const { return _menuButtonW; }
    int fontSize() const { return _fontSize; }
    int toggleSize() const { return _toggleSize; }
    // Worked out at each read, so it follows the screen.
    int menuHeight() const;
    // The panel starts right under the bar and its padding: 40 + 5 = 45 with the defaults.
    // Together with menuHeight() it ends one padding above the bottom edge, at 45 + 670 = 715 on a
    // 720 pixel high screen.
    int menuY() const { return _menuBarHeight + _menuBarPadding; }

    static void JsonFields(platform::json::FieldList<PlatformGameEditorSettings>& f)
    {
        f.Field("_menuBarHeight", &PlatformGameEditorSettings::_menuBarHeight);
        f.Field("_menuBarPadding", &PlatformGameEditorSettings::_menuBarPadding);
        f.Field("_menuBarButtonWidth", &PlatformGameEditorSettings::_menuBarButtonWidth);
        f.Field("_menuWidth", &PlatformGameEditorSettings::_menuWidth);
        f.Field("_menuButtonW", &PlatformGameEditorSettings::_menuButtonW);
        f.Field("_fontSize", &PlatformGameEditorSettings::_fontSize);
        f.Field("_toggleSize", &PlatformGameEditorSettings::_toggleSize);
    }
};

// The overlay's two layouts and the one in use. Until a layout is chosen every size is a default record's.
class GameEditorSettings : public platform::engine::Asset {
public:
    PlatformGameEditorSettings desktopUI;
    PlatformGameEditorSettings mobileUI;

    void EnableMobileUI() { _currentPlatformSettings = &mobileUI; }
    void EnableDesktopUI() { _currentPlatformSettings = &desktopUI; }
    const PlatformGameEditorSettings& currentPlatformSettings() const;
    // Tells a real choice from the fallback, which currentPlatformSettings() hides by returning a
    // valid record either way.
    bool hasCurrent() const { return _currentPlatformSettings != nullptr; }

    int menuBarHeight() const { return currentPlatformSettings().menuBarHeight(); }
    int menuBarPadding() const { return currentPlatformSettings().menuBarPadding(); }
    int menuBarButtonWidth() const { return currentPlatformSettings().menuBarButtonWidth(); }
    int menuWidth() const { return currentPlatformSettings().menuWidth(); }
    int menuButtonW() const { return currentPlatformSettings().menuButtonW(); }
    int fontSize() const { return currentPlatformSettings().fontSize(); }
    int toggleSize() const { return currentPlatformSettings().toggleSize(); }
    int menuHeight() const { return currentPlatformSettings().menuHeight(); }
    int menuY() const { return currentPlatformSettings().menuY(); }

    GameEditorSettings() = default;
    GameEditorSettings(const GameEditorSettings& other);
    GameEditorSettings& operator=(const GameEditorSettings& other);

    // Only the two layouts are listed; the selection is a pointer and has no field, so it has to
    // be set by an Enable call.
    static void JsonFields(platform::json::FieldList<GameEditorSettings>& f)
    {
        f.Field("desktopUI", &GameEditorSettings::desktopUI);
        f.Field("mobileUI", &GameEditorSettings::mobileUI);
    }

private:
    // Null, or the address of desktopUI or mobileUI in this same object; it owns nothing. A
    // memberwise copy would point into the source object, which is why the copy operations are
    // written by hand.
    const PlatformGameEditorSettings* _currentPlatformSettings = nullptr;
};

// Binds the scene's overlay settings for injection.
class DIGameEditorInstaller : public platform::di::MonoInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;

    // Has to be set before InstallBindings runs; when null, an error is logged and nothing is
    // bound.
    std::shared_ptr<GameEditorSettings> settings;

    static void JsonFields(platform::json::FieldList<DIGameEditorInstaller>& f)
    {
        f.Field("settings", &DIGameEditorInstaller::settings);
    }
};

} // namespace devtools
