/*
 * Declares two debug panels behind the common menu interface, with their widget state held in
 * public members. The first panel must be enabled before it is drawn, since enabling finds the
 * kernel or records why it can't.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "devtools/editor/IGameEditorMenu.h"

namespace kernel {
class Kernel;
}

namespace devtools {

// Exercises every debug widget and shows the scene controller the kernel runs.
class TestUIGameEditorMenu : public IGameEditorMenu {
public:
    static std::shared_ptr<TestUIGameEditorMenu> instance();
    static void SetInstance(std::shared_ptr<TestUIGameEditorMenu> menu);

    std::string name() const override { return "TestUI"; }
    bool showInMenuBar() const override { return true; }
    void Enable() override;
    void Disable() override {}
    void DrawEditor() override;
    void DrawGizmos() override {}

    // Looked up by Enable when null; one assigned beforehand is used as it is.
    std::shared_ptr<kernel::Kernel> kernel;
    // Offered by both list pickers. It must not be empty, because Enable takes the first entry as
    // the default for test6.
    const std::vector<std::string> values{"Value1", "Value2", "Value3"};
    glm::vec2 testScrollViewPos{0.0f};
    bool test1 = false;
    std::int32_t test2 = 0;
    float test3 = 0;
    std::string test4;
    std::int32_t test5 = 0;
    bool test5Open = false;
    std::string test6;
    bool test6Open = false;
    bool collapsibleOpen = false;

private:
    // The reason the panel can't be shown, empty when it can. Enable works it out afresh each
    // time.
    std::string _missing;
};

// The second test panel, reached only from the first; its back button returns there.
class TestUIGameEditorMenu2 : public IGameEditorMenu {
public:
    static std::shared_ptr<TestUIGameEditorMenu2> instance();
    static void SetInstance(std::shared_ptr<TestUIGameEditorMenu2> menu);

    std::string name() const override { return "TestUI2"; }
    bool showInMenuBar() const override { return false; }
    // Only the scroll position starts over; the text in test1 is kept.
    void Enable() override { testScrollViewPos = {0.0f, 0.0f}; }
    void Disable() override {}
    void DrawEditor() override;
    void DrawGizmos() override {}

    glm::vec2 testScrollViewPos{0.0f};
    std::string test1;
};

} // namespace devtools
