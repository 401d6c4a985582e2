#pragma once

#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"

#include <cstddef>
#include <array>
#include <iterator>
#include <string>

namespace ui {

// The top bar. Nothing is drawn headless; each call is kept in `calls` (e.g. "Refresh",
// "ShowMoney 100") so the game's effects on the bar can be read back. Only the last MAX_CALLS are
// kept, so a long run does not grow.
// The last MAX_CALLS calls, oldest first. A ring of strings whose memory is kept: the bar is told the
// money every second, and recording that must not allocate once each slot has held a call.
class FireHeaderCalls {
public:
    static constexpr std::size_t MAX_CALLS = 256;

    FireHeaderCalls();

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::string;
        using difference_type = std::ptrdiff_t;
        using pointer = const std::string*;
        using reference = const std::string&;
        const_iterator() = default;
        const_iterator(const FireHeaderCalls* calls, std::size_t index) : _calls(calls), _index(index) {}
        reference operator*() const { return (*_calls)[_index]; }
        pointer operator->() const { return &(*_calls)[_index]; }
        const_iterator& operator++()
        {
            ++_index;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator old = *this;
            ++_index;
            return old;
        }
        bool operator==(const const_iterator& o) const { return _index == o._index; }

    private:
        const FireHeaderCalls* _calls = nullptr;
        std::size_t _index = 0;
    };

    std::size_t size() const { return _size; }
    bool empty() const { return _size == 0; }
    const std::string& operator[](std::size_t i) const { return _slots[(_first + i) % MAX_CALLS]; }
    const std::string& front() const { return (*this)[0]; }
    const std::string& back() const { return (*this)[_size - 1]; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, _size}; }
    // The slot the next call is written into; the oldest call gives its slot once the ring is full.
    std::string& Next();

private:
    std::array<std::string, MAX_CALLS> _slots;
    std::size_t _first = 0;
    std::size_t _size = 0;
};

class FireHeader {
public:
    virtual ~FireHeader() = default;
    virtual void Refresh();
    virtual void RefreshGems();
    virtual void ShowMoney(double amount);
    virtual void ShowTech(double amount);
    virtual void ShowMoneyOvertime(double amount);
    // The bar has no parts counter.
    virtual void ShowParts(double amount);
    virtual void ShowMoneyPerSecond(double amount);
    virtual void ShowMoneyPerSecondConsumed(double amount);

    // The counters' icons, the targets of the collect effects; none until the interface root finds them.
    platform::engine::Transform* MoneyIcon() const { return moneyIcon.get(); }
    platform::engine::Transform* PartsIcon() const { return partsIcon.get(); }
    platform::engine::Transform* TechIcon() const { return techIcon.get(); }

    // The bar's scene object is active.
    bool IsVisible() const { return visible; }
    // Activates it; its fade-in from 0 to 1 over 0.2 s is not drawn headless.
    void Show()
    {
        visible = true;
        Record("Show");
    }
    void Hide()
    {
        visible = false;
        Record("Hide");
    }
    bool visible = true;

    static constexpr int DEFAULT_ORDER_IN_LAYER = 99;
    // Draws the bar at `orderLayer`, above the menu that asked for it.
    void ChangeSortingOrder(int orderLayer)
    {
        sortingOrder = orderLayer;
        isOverMenu = true;
    }
    void ResetSortingLayer()
    {
        sortingOrder = DEFAULT_ORDER_IN_LAYER;
        isOverMenu = false;
    }
    int sortingOrder = DEFAULT_ORDER_IN_LAYER;
    bool isOverMenu = false;

    // Calls among the kept ones.
    int Count(const std::string& callName) const;

    static constexpr std::size_t MAX_CALLS = FireHeaderCalls::MAX_CALLS;
    FireHeaderCalls calls;
    platform::engine::Handle<platform::engine::Transform> moneyIcon;
    platform::engine::Handle<platform::engine::Transform> partsIcon;
    platform::engine::Handle<platform::engine::Transform> techIcon;
    double shownMoney = 0;
    double shownTech = 0;
    double shownMoneyPerSecond = 0;

private:
    void Record(const char* call);
    void Record(const char* name, double amount);
};

} // namespace ui
