#pragma once

#include "platform/json/FieldList.h"
#include "ui/FireMenu.h"

namespace ui {

// The video-profits screen: a title, its close button and the video button that doubles the income.
class VideoProfitsMenu : public FireMenu {
public:
    // The video button's context: the profits doubling.
    static constexpr const char* VIDEO_CONTEXT = "X2";

    static void JsonFields(platform::json::FieldList<VideoProfitsMenu>& f) { f.Base<FireMenu>(); }
};

} // namespace ui
