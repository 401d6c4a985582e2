/*
 * Passes the frame rate field to the engine's current Time.
 */
#include "server/login/SetupTargetFrameRate.h"

#include "platform/engine/Time.h"

namespace server {

void SetupTargetFrameRate::Start() { platform::engine::Time::Current().SetTargetFrameRate(_frameRate); }

} // namespace server
