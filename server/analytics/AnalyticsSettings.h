#pragma once

#include <memory>
#include <string>

namespace server::analytics {

// Whether analytics records go out. Release builds always send; development builds (and the editor,
// which this system never is) send only when _analyticsInDevelopmentEnabled is set.
// Read from <content>/config/AnalyticsSettings.json.
class AnalyticsSettings {
public:
    AnalyticsSettings() = default;
    AnalyticsSettings(bool developmentBuild, bool analyticsInDevelopmentEnabled)
        : _analyticsInDevelopmentEnabled(analyticsInDevelopmentEnabled), _developmentBuild(developmentBuild)
    {
    }

    // A missing or unreadable file is logged and leaves the defaults (off in development builds).
    static std::shared_ptr<AnalyticsSettings> Load(const std::string& contentRoot, bool developmentBuild);
    // The running application's content and build flag (a release build when no application runs).
    static std::shared_ptr<AnalyticsSettings> ForCurrentApplication();
    // Applies a settings text; answers false (logged) when it is not a JSON object or a field has the wrong kind.
    bool ApplyJson(const std::string& text, const std::string& origin);

    bool areAnalyticsEnabled() const
    {
        return (!_isEditor && !_developmentBuild) ? true : _analyticsInDevelopmentEnabled;
    }

    bool developmentBuild() const { return _developmentBuild; }
    void setDevelopmentBuild(bool on) { _developmentBuild = on; }

    bool _analyticsInDevelopmentEnabled = false;

private:
    bool _developmentBuild = false;
    bool _isEditor = false;
};

} // namespace server::analytics
