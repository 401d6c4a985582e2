#include <vector>

#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "tests/platform/ui_Support.h"

namespace {

using platform::engine::GameObject;
using platform::ui::ContentSizeFitter;
using platform::ui::HorizontalLayoutGroup;
using platform::ui::LayoutElement;
using platform::ui::RectOffset;
using platform::ui::RectTransform;
using platform::ui::VerticalLayoutGroup;

// A list under a canvas: a group with padding 10 and spacing 5 whose fitter takes its preferred size.
class LayoutTest : public uitest::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        canvas = uitest::MakeCanvas("Canvas");
    }
    template <class Group>
    RectTransform& List(platform::engine::Transform* parent = nullptr)
    {
        auto* object = GameObject::Create("List", parent ? parent : canvas->transform());
        auto& rect = RectTransform::Of(*object);
        rect.SetSizeDelta({400, 400});
        auto* group = object->AddComponent<Group>();
        group->SetPadding(RectOffset{10, 10, 10, 10});
        group->SetSpacing(5);
        auto* fitter = object->AddComponent<ContentSizeFitter>();
        if (group->isVertical()) fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
        else fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
        return rect;
    }
    RectTransform& Item(const char* name, RectTransform& list, float preferred, bool vertical = true)
    {
        auto* object = GameObject::Create(name, list.transform());
        auto& rect = RectTransform::Of(*object);
        auto* element = object->AddComponent<LayoutElement>();
        if (vertical) element->SetPreferredHeight(preferred);
        else element->SetPreferredWidth(preferred);
        return rect;
    }
    // The item's top edge below the list's top, in canvas units.
    static float TopInset(RectTransform& list, RectTransform& item)
    {
        return list.WorldBounds().yMax() - item.WorldBounds().yMax();
    }
    static float LeftInset(RectTransform& list, RectTransform& item)
    {
        return item.WorldBounds().xMin() - list.WorldBounds().xMin();
    }

    platform::ui::Canvas* canvas = nullptr;
};

TEST_F(LayoutTest, AVerticalGroupStacksItsChildrenAndItsFitterTakesThePreferredHeight)
{
    RectTransform& list = List<VerticalLayoutGroup>();
    auto* group = list.GetComponent<VerticalLayoutGroup>();
    group->SetChildControlHeight(true);
    RectTransform& a = Item("A", list, 375.5f);
    RectTransform& b = Item("B", list, 280);
    RectTransform& c = Item("C", list, 100);
    RectTransform& hidden = Item("Hidden", list, 1000);
    hidden.gameObject()->SetActive(false);
    RectTransform& ignored = Item("Ignored", list, 1000);
    ignored.GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    Frame();
    EXPECT_FLOAT_EQ(list.rect().height, 785.5f) << "10 + 375.5 + 5 + 280 + 5 + 100 + 10; inactive and ignored skipped";
    EXPECT_NEAR(TopInset(list, a), 10.0f, 1e-3f);
    EXPECT_NEAR(TopInset(list, b), 390.5f, 1e-3f);
    EXPECT_NEAR(TopInset(list, c), 675.5f, 1e-3f);
    EXPECT_FLOAT_EQ(c.rect().height, 100.0f);

    a.transform()->SetAsLastSibling();
    EXPECT_NEAR(TopInset(list, b), 10.0f, 1e-3f) << "a bounds read right after a change lays out first";
    EXPECT_NEAR(TopInset(list, c), 295.0f, 1e-3f);
    EXPECT_NEAR(TopInset(list, a), 400.0f, 1e-3f);

    b.GetComponent<LayoutElement>()->SetPreferredHeight(80);
    EXPECT_NEAR(TopInset(list, c), 95.0f, 1e-3f);
    EXPECT_FLOAT_EQ(list.rect().height, 585.5f);
}

TEST_F(LayoutTest, AHorizontalGroupMirrorsTheVerticalOneAndAlignsAcrossItsAxis)
{
    RectTransform& list = List<HorizontalLayoutGroup>();
    auto* group = list.GetComponent<HorizontalLayoutGroup>();
    group->SetChildControlWidth(true);
    group->SetChildAlignment(platform::ui::TextAnchor::MiddleLeft);
    RectTransform& a = Item("A", list, 120, false);
    RectTransform& b = Item("B", list, 60, false);
    a.SetSizeDelta({999, 50});
    Frame();
    EXPECT_FLOAT_EQ(list.rect().width, 10 + 120 + 5 + 60 + 10);
    EXPECT_NEAR(LeftInset(list, a), 10.0f, 1e-3f);
    EXPECT_NEAR(LeftInset(list, b), 135.0f, 1e-3f);
    EXPECT_FLOAT_EQ(a.rect().height, 50.0f) << "height not controlled: its own";
    EXPECT_NEAR(a.WorldBounds().center().y, list.WorldBounds().center().y, 1e-3f) << "middle alignment";

    group->SetChildControlHeight(true);
    platform::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(list);
    EXPECT_FLOAT_EQ(a.rect().height, 400.0f - 20.0f) << "controlled and force-expanded: the inner height";
}

TEST_F(LayoutTest, ANestedGroupAsksForItsChildrenAndSizesSettleBottomUp)
{
    RectTransform& list = List<VerticalLayoutGroup>();
    list.GetComponent<VerticalLayoutGroup>()->SetChildControlHeight(true);
    RectTransform& header = Item("Header", list, 40);
    auto* inner = GameObject::Create("Inner", list.transform());
    auto& innerRect = RectTransform::Of(*inner);
    auto* innerGroup = inner->AddComponent<VerticalLayoutGroup>();
    innerGroup->SetSpacing(10);
    innerGroup->SetPadding(RectOffset{0, 0, 5, 5});
    innerGroup->SetChildControlHeight(true);
    Item("X", innerRect, 50);
    Item("Y", innerRect, 50);
    Frame();
    EXPECT_FLOAT_EQ(innerGroup->PreferredSize(1), 5 + 50 + 10 + 50 + 5);
    EXPECT_FLOAT_EQ(innerRect.rect().height, 120.0f);
    EXPECT_FLOAT_EQ(list.rect().height, 10 + 40 + 5 + 120 + 10);
    EXPECT_NEAR(TopInset(list, innerRect), 55.0f, 1e-3f);
    (void)header;
}

} // namespace
