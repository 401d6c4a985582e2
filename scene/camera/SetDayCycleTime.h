#pragma once

#include "platform/engine/Component.h"
#include "platform/json/FieldList.h"

namespace scene {

// Publishes the position in a looping day cycle as the global shader value "_CyclePosition".
class SetDayCycleTime : public platform::engine::Component {
public:
    float dayProgress = 0.0f;
    bool isAnimated = true;
    float secondsPerDay = 10.0f;

    void SetDayCycle(float progress);
    // One frame of the cycle: nothing while it is not animated.
    void Step(float deltaTime);
    void Update() override;

    static void JsonFields(platform::json::FieldList<SetDayCycleTime>& f)
    {
        f.Field("dayProgress", &SetDayCycleTime::dayProgress);
        f.Field("isAnimated", &SetDayCycleTime::isAnimated);
        f.Field("secondsPerDay", &SetDayCycleTime::secondsPerDay);
    }

private:
    float _timeElapsed = 0.0f;
};

} // namespace scene
