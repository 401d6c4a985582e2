#pragma once

namespace ui {

// The prizes screen asks nothing of its controller yet; the interface keeps the screens' shape.
class IGachaPrizesMenuEventsListener {
public:
    virtual ~IGachaPrizesMenuEventsListener() = default;
};

} // namespace ui
