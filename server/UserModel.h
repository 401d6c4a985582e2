#pragma once

#include "platform/json/FieldList.h"

#include <cstdint>
#include <string>

namespace server {

// The logged-in user, reduced to what the kernel reads; the user record's other fields join it here.
class UserModel {
public:
    bool isTutorialRunning = false;
    std::string id_user;
    // Server seconds of the last save copy the server received; 0 when it holds none.
    std::int32_t data_save_time = 0;

    static void JsonFields(platform::json::FieldList<UserModel>& f)
    {
        f.Field("id_user", &UserModel::id_user);
        f.Field("data_save_time", &UserModel::data_save_time);
    }
};

} // namespace server
