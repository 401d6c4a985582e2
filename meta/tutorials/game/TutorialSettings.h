/*
 * Holds the tutorials configured in the scene and hands them to the tutorial code through the
 * setting and provider interfaces. The entries are read from JSON fields into one vector, and
 * callers receive pointers into that vector rather than copies. A step recorded through such a
 * pointer therefore changes the component's own entry.
 */
#pragma once

#include "meta/tutorials/ITutorialSetting.h"
#include "meta/tutorials/ITutorialSettingsProvider.h"
#include "meta/tutorials/game/FireTutorialView.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"

#include <string>
#include <vector>

namespace meta::tutorials {

// One configured tutorial: an eFireTutorial name, the steps that complete it and its scene view.
class TutorialSetting final : public Secondary::ITutorialSetting {
public:
    std::string _id;
    int _steps = 0;
    platform::engine::Handle<FireTutorialView> sceneView;
    // Kept in memory here and also listed among the JSON fields, so a configured value is the
    // starting point.
    int lastCompletedStep = 0;

    static void JsonFields(platform::json::FieldList<TutorialSetting>& f)
    {
        f.Field("_id", &TutorialSetting::_id);
        f.Field("_steps", &TutorialSetting::_steps);
        f.Field("sceneView", &TutorialSetting::sceneView);
        f.Field("lastCompletedStep", &TutorialSetting::lastCompletedStep);
    }

    std::string Id() const override { return _id; }
    int Steps() const override { return _steps; }
    void SetSteps(int steps) override { _steps = steps; }
    // Null when no scene view is set, so callers must check it.
    Secondary::ITutorialView* View() const override { return sceneView.get(); }
    int LastCompletedStep() const override { return lastCompletedStep; }
    void SetLastCompletedStep(int step) override { lastCompletedStep = step; }
};

// The game scene's tutorials in priority order.
class TutorialSettings : public platform::engine::Component, public Secondary::ITutorialSettingsProvider {
public:
    bool _showProgress = false;
    std::vector<TutorialSetting> _tutorials;

    static void JsonFields(platform::json::FieldList<TutorialSettings>& f)
    {
        f.Field("_showProgress", &TutorialSettings::_showProgress);
        f.Field("_tutorials", &TutorialSettings::_tutorials);
    }

    std::vector<Secondary::ITutorialSetting*> GetTutorials() override
    {
        std::vector<Secondary::ITutorialSetting*> out;
        out.reserve(_tutorials.size());
        // Taken by reference, since a pointer to a loop copy would dangle. Adding or removing
        // entries in _tutorials can invalidate the pointers handed out.
        for (auto& setting : _tutorials) out.push_back(&setting);
        return out;
    }
    Secondary::ITutorialSetting* FindTutorial(const std::string& tutorialId) override
    {
        // Ids are compared exactly, case included. With duplicate ids the first entry wins, and an
        // unknown id gives null.
        for (auto& setting : _tutorials)
            if (setting._id == tutorialId) return &setting;
        return nullptr;
    }
};

} // namespace meta::tutorials
