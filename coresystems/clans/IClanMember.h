#pragma once

#include <cstdint>
#include <string>

namespace coresystems {

// One member of a clan. The id is the model id (the member's user id).
class IClanMember {
public:
    virtual ~IClanMember() = default;

    virtual const std::string& Id() const = 0;
    virtual void SetId(std::string id) = 0;

    virtual const std::string& nick() const = 0;
    virtual void SetNick(std::string nick) = 0;
    virtual std::int32_t elo() const = 0;
    virtual void SetElo(std::int32_t elo) = 0;
    virtual std::int32_t level() const = 0;
    virtual void SetLevel(std::int32_t level) = 0;
};

} // namespace coresystems
