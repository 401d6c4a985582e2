#pragma once

#include "coresystems/rules/BuildingOperations.h"
#include "platform/engine/Handle.h"

#include <memory>
#include <string>

namespace server {
class UserController;
}

namespace coresystems {

// The logged-in user's resource amounts as the shared operations read and change them. The controller
// is a scene component that the container hands out without ownership, so a weak copy would always
// read as expired (every amount 0) and a plain one could outlive it: a handle knows both.
class UserAmounts final : public ornavik::buildings::IResourceAmounts {
public:
    explicit UserAmounts(const std::shared_ptr<server::UserController>& user);
    int32_t Get(const std::string& resource) override;
    void Add(const std::string& resource, int32_t amount) override;

private:
    platform::engine::Handle<server::UserController> _user;
};

} // namespace coresystems
