/*
 * Provides a menu that records its hooks by name and a fixture that builds it on an object of its
 * own. Showing or hiding it is just an empty tween interval, so a test decides by the frames it
 * runs whether to look inside a transition or after it.
 */
#pragma once

#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "tests/ui/startup_Support.h"
#include "ui/framework/Menu.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace frameworktest {

// A menu whose show and hide take `seconds`, recording its hooks by name.
class RecordingMenu : public ui::Menu {
public:
    // Read when the sequence is built, so a change does not affect a transition already under way.
    float seconds = 0.2f;
    // In call order, written by the gain, lose and tick hooks only; the remaining hooks leave no
    // entry.
    std::vector<std::string> calls;
    float Elapsed() const { return VisibleElapsedTime(); }

protected:
    void InitializeInternal() override {}
    void DisposeInternal() override {}
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}
    platform::tween::Sequence ShowInternal() override { return Timed(); }
    platform::tween::Sequence HideInternal() override { return Timed(); }
    void ShowInstantlyInternal() override {}
    void HideInstantlyInternal() override {}
    void GainFocusInternal() override { calls.push_back("gain"); }
    void LoseFocusInternal() override { calls.push_back("lose"); }
    void TickInternal(float) override { calls.push_back("tick"); }

private:
    platform::tween::Sequence Timed()
    {
        platform::tween::Sequence s = NewSequence();
        s.AppendInterval(seconds);
        return s;
    }
};

class FrameworkFixture : public startuptest::UiFixture {
protected:
    // A menu on its own object with a canvas and a canvas group.
    RecordingMenu* NewMenu(const std::string& name, bool active = false, platform::engine::Transform* parent = nullptr)
    {
        auto* object = platform::engine::GameObject::Create(name, parent);
        object->AddComponent<platform::ui::Canvas>();
        object->AddComponent<platform::ui::CanvasGroup>();
        auto* menu = object->AddComponent<RecordingMenu>();
        // Set before Initialize, so the menu is initialised in the state the caller asked for,
        // which is inactive by default.
        object->SetActive(active);
        menu->Initialize();
        return menu;
    }
    // Exactly this line was logged (at any level).
    bool Logged(const std::string& line) const
    {
        const auto texts = log->Texts();
        return std::find(texts.begin(), texts.end(), line) != texts.end();
    }
    bool Logged(platform::engine::LogLevel level, const std::string& line) const
    {
        const auto texts = log->Texts(level);
        return std::find(texts.begin(), texts.end(), line) != texts.end();
    }
};

} // namespace frameworktest
