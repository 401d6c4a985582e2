#pragma once

#include "kernel/mvc/View.h"
#include "platform/json/FieldList.h"
#include "server/UserModel.h"

namespace server {

// Holds the user model for the user controller; showing a model only binds it.
class UserView : public kernel::View<UserModel> {
public:
    static void JsonFields(platform::json::FieldList<UserView>&) {}

protected:
    void Show(const std::shared_ptr<UserModel>&) override {}
};

} // namespace server
