/*
 * Enabling or disabling a graphic or a mask marks its canvas dirty, since ray casts read both from
 * laid-out data.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/RectMask.h"
#include "platform/ui/UiRuntime.h"

namespace platform::ui {

void Graphic::OnEnable() { UiRuntime::MarkDirtyAt(transform()); }
void Graphic::OnDisable() { UiRuntime::MarkDirtyAt(transform()); }

void RectMask::OnEnable() { UiRuntime::MarkDirtyAt(transform()); }
void RectMask::OnDisable() { UiRuntime::MarkDirtyAt(transform()); }

} // namespace platform::ui
