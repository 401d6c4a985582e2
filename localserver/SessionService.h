#pragma once

#include "localserver/Database.h"

#include <cstdint>
#include <functional>
#include <string>

namespace localserver {

// Sessions of the local server. A token is 16 random bytes written as 32 hex characters; only its
// SHA-256 is stored. A new session for a user supersedes all of that user's older ones.
class SessionService {
public:
    enum class Status { Missing, Unknown, Superseded, Current };
    struct Check {
        Status status = Status::Missing;
        std::string userId;
    };

    // `nowSeconds` gives the creation time stored with a session; empty means the system clock.
    explicit SessionService(Database& db, std::function<std::int64_t()> nowSeconds = {})
        : _db(db), _nowSeconds(std::move(nowSeconds))
    {
    }

    std::string Issue(const std::string& userId);
    Check Validate(const std::string& token);

private:
    Database& _db;
    std::function<std::int64_t()> _nowSeconds;
};

} // namespace localserver
