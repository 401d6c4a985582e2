#pragma once

namespace meta {
struct CardStaticModel;
}

namespace ui {

// What the cards screen and its cards ask of the screen's controller.
class ICardsCollectionMenuEventsListener {
public:
    virtual ~ICardsCollectionMenuEventsListener() = default;
    virtual void OnCardClick(const meta::CardStaticModel& card) = 0;
    virtual void OnHeadhunterClick() = 0;
};

} // namespace ui
