#pragma once

#include "coresystems/rules/BuildingOperations.h"

#include <memory>
#include <string>

namespace server {
class UserController;
}

namespace coresystems {

// The logged-in user's resource amounts as the shared operations read and change them. The controller
// is held as its owner resolved it: a weak copy of a resolved scene instance can expire while the
// controller lives on, and every amount would then read 0.
class UserAmounts final : public ornavik::buildings::IResourceAmounts {
public:
    explicit UserAmounts(std::shared_ptr<server::UserController> user) : _user(std::move(user)) {}
    int32_t Get(const std::string& resource) override;
    void Add(const std::string& resource, int32_t amount) override;

private:
    std::shared_ptr<server::UserController> _user;
};

} // namespace coresystems
