/*
 * Keeps one process-wide pointer to the component that woke last.
 */
#include "server/analytics/SettingsHack.h"

#include "server/analytics/AnalyticsSettings.h"

namespace server::analytics {

namespace {
SettingsHack*& Slot()
{
    static SettingsHack* current = nullptr;
    return current;
}
} // namespace

SettingsHack::~SettingsHack()
{
    // Clears the pointer only if it is this one: when A wakes, then B, destroying A leaves B
    // current.
    if (Slot() == this) Slot() = nullptr;
}

void SettingsHack::Awake()
{
    // Settings assigned before waking are kept.
    if (hasAnalyticsSettings && !analyticsSettings)
        analyticsSettings = std::make_shared<AnalyticsSettings>(true, analyticsInDevelopmentEnabled);
    Slot() = this;
}

void SettingsHack::OnDestroy()
{
    if (Slot() == this) Slot() = nullptr;
}

SettingsHack* SettingsHack::Current() { return Slot(); }

} // namespace server::analytics
