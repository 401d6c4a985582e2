/*
 * Pins down which object gets which pointer event, and in what order, as fingers and the mouse
 * press, move and let go over a small canvas. Handler components write "name:event" into one list
 * through a global pointer that the fixture sets and clears, and Take() hands that list to a check
 * and empties it. The driver sends touches, one test queues mouse input directly, and Frame() lets
 * the dispatch run. Other tests cover how the driver finds objects by name, and what still works
 * when the event system, its input module or the frame hooks are switched off or replaced.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Input.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/UiRuntime.h"
#include "tests/platform/ui_Support.h"

namespace {

using platform::engine::GameObject;
using namespace platform::ui;

// The handlers are created by type, without arguments, so this pointer is their link to the
// running test's list. While it is null, Note drops what it is told.
std::vector<std::string>* g_events = nullptr;

void Note(const platform::engine::Component& c, const char* what)
{
    if (g_events) g_events->push_back(c.name() + ":" + what);
}

// Hears enter, exit, down, up and click.
class Clicker : public platform::engine::Component,
                public IPointerEnterHandler,
                public IPointerExitHandler,
                public IPointerDownHandler,
                public IPointerUpHandler,
                public IPointerClickHandler {
public:
    void OnPointerEnter(PointerEventData&) override { Note(*this, "enter"); }
    void OnPointerExit(PointerEventData&) override { Note(*this, "exit"); }
    void OnPointerDown(PointerEventData&) override { Note(*this, "down"); }
    void OnPointerUp(PointerEventData&) override { Note(*this, "up"); }
    void OnPointerClick(PointerEventData&) override { Note(*this, "click"); }
};

// Hears the drag events and the down.
class Dragger : public platform::engine::Component,
                public IPointerDownHandler,
                public IInitializePotentialDragHandler,
                public IBeginDragHandler,
                public IDragHandler,
                public IEndDragHandler {
public:
    void OnPointerDown(PointerEventData&) override { Note(*this, "down"); }
    void OnInitializePotentialDrag(PointerEventData&) override { Note(*this, "potential"); }
    void OnBeginDrag(PointerEventData&) override { Note(*this, "begin"); }
    // Logs the x part of this one move, cut to a whole number, so a purely vertical drag reads
    // "drag 0". The temporary string lives until the call ends, and Note copies the text.
    void OnDrag(PointerEventData& e) override { Note(*this, ("drag " + std::to_string(static_cast<int>(e.delta.x))).c_str()); }
    void OnEndDrag(PointerEventData&) override { Note(*this, "end"); }
};

class Dropper : public platform::engine::Component, public IDropHandler {
public:
    void OnDrop(PointerEventData&) override { Note(*this, "drop"); }
};

class DispatchTest : public uitest::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        g_events = &events;
        uitest::MakeEventSystem();
        canvas = uitest::MakeCanvas("Canvas");
    }
    void TearDown() override
    {
        // Cleared before the base tears down, so events sent during the teardown are not recorded,
        // and the pointer does not outlive the list inside this fixture.
        g_events = nullptr;
        UiTest::TearDown();
    }
    template <class H>
    H* Make(const char* name, glm::vec2 at, platform::engine::Transform* parent = nullptr)
    {
        // Elements are 100 by 100, so two placed 200 apart leave a gap of 100 between them.
        return uitest::MakeElement(name, parent ? parent : canvas->transform(), at, {100, 100})->AddComponent<H>();
    }
    // Emptying the list on each call means a check sees just the events since the previous Take,
    // and an empty result proves that nothing came in between.
    std::vector<std::string> Take()
    {
        auto out = events;
        events.clear();
        return out;
    }

    std::vector<std::string> events;
    Canvas* canvas = nullptr;
};

using Events = std::vector<std::string>;

TEST_F(DispatchTest, ATapSendsDownUpAndClickToOneObjectAndIsNotSeenAgainAsTheMouse)
{
    Make<Clicker>("A", {0, 0});
    driver->Tap("A");
    Frame();
    EXPECT_EQ(Take(), (Events{"A:enter", "A:down", "A:up", "A:click", "A:exit"}));
    Frame();
    Frame();
    EXPECT_TRUE(Take().empty()) << "the touch also moved the engine's mouse, which is not a second pointer";
}

TEST_F(DispatchTest, ATapAtAPointReachesWhatLiesThereOrNothing)
{
    Make<Clicker>("A", {0, 0});
    Make<Clicker>("B", {200, 0});
    driver->TapAt(driver->CenterOf("B"));
    Frame();
    EXPECT_EQ(Take(), (Events{"B:enter", "B:down", "B:up", "B:click", "B:exit"}));
    // 300 away in y is well outside B's 100 by 100 square, so the tap hits no handler.
    driver->TapAt(driver->CenterOf("B") + glm::vec2(0, 300));
    Frame();
    EXPECT_TRUE(Take().empty());
}

TEST_F(DispatchTest, APressOnOneObjectReleasedOnAnotherSendsTheUpToThePressedOneAndNoClick)
{
    Make<Clicker>("A", {0, 0});
    Make<Clicker>("B", {200, 0});
    driver->Press("A");
    Frame();
    // The finger is still down when it reaches B. Hover passes on to B, but the press stays with
    // A, which therefore gets the up. B took no press, so no click follows.
    driver->MoveBy({200, 0});
    Frame();
    driver->Release();
    Frame();
    EXPECT_EQ(Take(), (Events{"A:enter", "A:down", "A:exit", "B:enter", "A:up", "B:exit"}));
}

TEST_F(DispatchTest, TheMouseHoversInAndOut)
{
    Make<Clicker>("A", {0, 0});
    auto& input = app->GetInput();
    input.QueueMouseMove({540, 960});
    Frame();
    // Still over A, so no second enter may appear in the list.
    input.QueueMouseMove({545, 960});
    Frame();
    input.QueueMouseMove({900, 960});
    Frame();
    // The move, press and release are queued for one frame. The button events go out first and the
    // enter follows them, which is why "A:enter" comes last.
    input.QueueMouseMove({540, 960});
    input.QueueMouseButton(0, true);
    input.QueueMouseButton(0, false);
    Frame();
    EXPECT_EQ(Take(), (Events{"A:enter", "A:exit", "A:down", "A:up", "A:click", "A:enter"}))
        << "a mouse press does not wait for the hover; the mouse stays over it afterwards";
    Frame();
    EXPECT_TRUE(Take().empty());
}

TEST_F(DispatchTest, ADragStartsAtTheThresholdAndEndsWithTheDropOnWhatLiesBelow)
{
    Make<Dragger>("A", {0, 0});
    Make<Dropper>("B", {300, 0});
    driver->Press("A");
    Frame();
    // 9 px stays under the threshold. The next 3 make 12 and start the drag, whose first delta is
    // that last move of 3, not the whole 12.
    driver->MoveBy({9, 0});
    Frame();
    driver->MoveBy({3, 0});
    Frame();
    // 12 + 288 = 300 puts the pointer on B's center, so the release drops there. The drop reaches
    // B before A hears the end.
    driver->MoveBy({288, 0});
    Frame();
    driver->Release();
    Frame();
    EXPECT_EQ(Take(), (Events{"A:down", "A:potential", "A:begin", "A:drag 3", "A:drag 288", "B:drop", "A:end"}))
        << "nothing moves under 10 px; the move that crosses it is the first drag";
}

TEST_F(DispatchTest, ADragTakenByAnotherObjectCancelsTheClickAndEventsReachTheNearestHandlerAbove)
{
    // Three levels: the list hears drags, the card hears clicks, and the icon on top has no
    // handler. A press on the icon therefore goes up to the card, and the drag goes further up to
    // the list. The list's own down stays silent, because the card is nearer.
    auto* list = Make<Dragger>("List", {0, 0});
    list->GetComponent<RectTransform>()->SetSizeDelta({600, 600});
    auto* card = Make<Clicker>("Card", {0, 0}, list->transform());
    uitest::MakeElement("Icon", card->transform(), {0, 0}, {20, 20});
    // Two steps of 20 px each: the first already crosses the threshold. The list takes the drag,
    // so the card gets its up at once and no click. Both deltas have x = 0.
    driver->Drag("Icon", {0, 40}, 2);
    EXPECT_EQ(Take(), (Events{"Card:enter", "Card:down", "List:potential", "List:begin", "Card:up", "List:drag 0",
                              "List:drag 0", "List:end", "Card:exit"}));
    // A tap without movement still announces the potential drag to the list, but no begin follows
    // and the card keeps its click.
    driver->Tap("Icon");
    Frame();
    EXPECT_EQ(Take(), (Events{"Card:enter", "Card:down", "List:potential", "Card:up", "Card:click", "Card:exit"}));
}

} // namespace

namespace {

TEST_F(DispatchTest, ASecondEventSystemWarnsAndStaysInertUntilTheFirstGoes)
{
    Make<Clicker>("A", {0, 0});
    auto* first = EventSystem::current();
    ASSERT_NE(first, nullptr);
    auto* second = uitest::MakeEventSystem("Spare")->GetComponent<EventSystem>();
    EXPECT_EQ(EventSystem::current(), first);
    EXPECT_EQ(log->Texts(platform::engine::LogLevel::Warning),
              (std::vector<std::string>{"A second event system \"Spare\" stays inert while \"EventSystem\" is the current one."}));
    // Two working systems would each send the five events and make ten.
    driver->Tap("A");
    Frame();
    EXPECT_EQ(Take().size(), 5u) << "one tap, processed once";
    // The spare system takes over once the destroyed one is gone, which shows after the next
    // frame, with no call to activate it.
    platform::engine::Destroy(first->gameObject());
    Frame();
    EXPECT_EQ(EventSystem::current(), second);
    driver->Tap("A");
    Frame();
    EXPECT_EQ(Take(), (Events{"A:enter", "A:down", "A:up", "A:click", "A:exit"}));
    EXPECT_TRUE(second->IsPointerOverGameObject(0)) << "the finger's last pass was over A";
    EXPECT_FALSE(second->IsPointerOverGameObject(-1));
}

TEST_F(DispatchTest, WithTheFrameHooksOffNothingIsDispatched)
{
    Make<Clicker>("A", {0, 0});
    auto* runtime = UiRuntime::TryCurrent();
    runtime->SetFrameHooksEnabled(false);
    driver->Tap("A");
    Frame();
    EXPECT_TRUE(Take().empty());
    runtime->SetFrameHooksEnabled(true);
    // Exactly five events also prove that the tap made while the hooks were off was not kept and
    // replayed.
    driver->Tap("A");
    Frame();
    EXPECT_EQ(Take().size(), 5u);
}

TEST_F(DispatchTest, TheDriverFailsOnANameWithNoActiveMatchOrSeveral)
{
    Make<Clicker>("Twin", {0, 0});
    Make<Clicker>("Twin", {200, 0});
    Make<Clicker>("Asleep", {0, 200})->gameObject()->SetActive(false);
    struct Case {
        const char* name;
        const char* message;
    };
    // The count covers active objects alone, while the list also shows inactive ones, marked as
    // such. With no object of that name at all, the colon and the list are left out.
    for (const Case c : {Case{"Twin", "UiDriver: \"Twin\" matches 2 active objects:\n  Canvas/Twin\n  Canvas/Twin"},
                         Case{"Asleep", "UiDriver: \"Asleep\" matches 0 active objects:\n  Canvas/Asleep (inactive)"},
                         Case{"Nobody", "UiDriver: \"Nobody\" matches 0 active objects"}}) {
        try {
            driver->Tap(c.name);
            // Reached just when Tap did not throw, so a silent success fails the test too.
            ADD_FAILURE() << c.name;
        } catch (const UiDriverError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

// Pooled cards repeat their children's names: a path of ancestors, at any depth, picks one.
TEST_F(DispatchTest, AQualifiedNamePicksTheObjectUnderTheNamedAncestorsAtAnyDepth)
{
    auto* first = Make<Clicker>("Card_A", {0, 0})->gameObject()->transform();
    auto* tab = Make<Clicker>("Tab", {0, 0}, first)->gameObject()->transform();
    Make<Clicker>("BuyButton", {0, 0}, tab);
    auto* second = Make<Clicker>("Card_B", {200, 0})->gameObject()->transform();
    Make<Clicker>("BuyButton", {200, 0}, second);
    struct Case {
        const char* name;
        const char* path;  // empty: no single match
    };
    // "Card_A/BuyButton" may skip the Tab between them. The failing rows are an ancestor shared by
    // both buttons, ancestors in the wrong order, a Tab that is not under Card_B, and a part of a
    // name, which does not count as a match.
    for (const Case c : {Case{"Card_A/BuyButton", "Canvas/Card_A/Tab/BuyButton"},
                         Case{"Canvas/Card_A/Tab/BuyButton", "Canvas/Card_A/Tab/BuyButton"},
                         Case{"Card_B/BuyButton", "Canvas/Card_B/BuyButton"},
                         Case{"Canvas/BuyButton", ""},
                         Case{"Tab/Card_A/BuyButton", ""},
                         Case{"Card_B/Tab/BuyButton", ""},
                         Case{"ard_A/BuyButton", ""}}) {
        if (*c.path) {
            EXPECT_EQ(driver->Find(c.name).Path(), c.path) << c.name;
        } else {
            EXPECT_THROW(driver->Find(c.name), UiDriverError) << c.name;
        }
    }
}

} // namespace

namespace {

// The input phase keeps the module it runs between frames; every change to which module that is
// must be seen: the module or its event system switched off and on, the module destroyed and
// another one added.
TEST_F(DispatchTest, TapsFollowTheInputModuleAsItIsSwitchedReplacedOrLeftWithout)
{
    Make<Clicker>("A", {0, 0});
    // This local hides the fixture's list of the same name; Take() still works on the list.
    auto* events = platform::engine::GameObject::Find("EventSystem");
    ASSERT_NE(events, nullptr);
    auto tapped = [&] {
        driver->Tap("A");
        Frame();
        const Events seen = Take();
        // Looks for the click alone, since leftover enter and exit events may differ after a
        // change.
        return std::find(seen.begin(), seen.end(), "A:click") != seen.end();
    };
    // The baseline: without a tap that works at the start, the rows expecting no click would prove
    // nothing.
    ASSERT_TRUE(tapped());
    // The rows build on each other and must keep their order: each "on" undoes the "off" before
    // it, and the last one needs the module to be destroyed already. Each change looks its
    // component up again, so none holds a pointer to the destroyed module.
    const struct {
        const char* change;
        std::function<void()> apply;
        bool clicks;
    } cases[] = {
        {"module off", [&] { events->GetComponent<PointerInputModule>()->SetEnabled(false); }, false},
        {"module on", [&] { events->GetComponent<PointerInputModule>()->SetEnabled(true); }, true},
        {"event system off", [&] { events->GetComponent<EventSystem>()->SetEnabled(false); }, false},
        {"event system on", [&] { events->GetComponent<EventSystem>()->SetEnabled(true); }, true},
        {"object off", [&] { events->SetActive(false); }, false},
        {"object on", [&] { events->SetActive(true); }, true},
        {"module destroyed", [&] { platform::engine::Destroy(events->GetComponent<PointerInputModule>()); }, false},
        {"another module added", [&] { events->AddComponent<PointerInputModule>(); }, true},
    };
    for (const auto& c : cases) {
        c.apply();
        // Lets the change take effect, a Destroy included. The Take below then throws away
        // whatever the change itself set off, so the tap is judged on its own events.
        Frame();
        Take();
        EXPECT_EQ(tapped(), c.clicks) << c.change;
    }
}

} // namespace
