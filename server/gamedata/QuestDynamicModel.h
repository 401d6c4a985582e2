#pragma once

#include "platform/json/FieldList.h"
#include "platform/reactive/ReactiveProperty.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kernel {
class IMessageBusGlobalSubscriber;
}

namespace server::gamedata {

// The player's quest: progress by check and the observable completion and claim flags. Setting a
// flag (by code or by a reply read onto the record) tells its subscribers when the value changes.
class QuestDynamicModel {
public:
    std::string id;
    std::string template_id;
    int32_t start_time = 0;
    std::vector<float> progress;
    std::vector<std::string> visual_progress;
    std::vector<int32_t> goal_start_amount;
    std::vector<bool> goal_completed;

    virtual ~QuestDynamicModel() = default;

    bool is_completed() const { return _rxIsCompleted.Value(); }
    void set_is_completed(bool value) { _rxIsCompleted.SetValue(value); }
    bool is_claimed() const { return _rxIsClaimed.Value(); }
    void set_is_claimed(bool value) { _rxIsClaimed.SetValue(value); }

    platform::reactive::Subscription SubscribeToCompletion(std::function<void(bool)> handler);
    platform::reactive::Subscription SubscribeToClaimed(std::function<void(bool)> handler);
    // Once per record: sends EventQuestCompleted with the id through the bus whenever the completion
    // flag is told true (at once when it is already true).
    void InitSubscriptions(const std::shared_ptr<kernel::IMessageBusGlobalSubscriber>& bus);
    bool AlreadySubscribed() const { return alreadySubscribed; }

    static void JsonFields(platform::json::FieldList<QuestDynamicModel>& f)
    {
        using Q = QuestDynamicModel;
        f.Field("id", &Q::id);
        f.Field("template_id", &Q::template_id);
        f.Field("start_time", &Q::start_time);
        f.Field("progress", &Q::progress);
        f.Field("visual_progress", &Q::visual_progress);
        f.Field("goal_start_amount", &Q::goal_start_amount);
        f.Field("goal_completed", &Q::goal_completed);
        f.Property("is_completed", &Q::is_completed, &Q::set_is_completed);
        f.Property("is_claimed", &Q::is_claimed, &Q::set_is_claimed);
    }

protected:
    bool alreadySubscribed = false;

private:
    platform::reactive::BoolReactiveProperty _rxIsCompleted{false};
    platform::reactive::BoolReactiveProperty _rxIsClaimed{false};
    platform::reactive::Subscription _completionEvents;
};

} // namespace server::gamedata
