/*
 * Stores one clan member as plain values behind IClanMember; the setters accept what they are
 * given unchecked, and a fresh member has empty strings and zeros.
 */
#pragma once

#include "coresystems/clans/IClanMember.h"
#include "platform/json/FieldList.h"

namespace coresystems {

// A clan member record; JSON keys "id", "nick", "elo", "level".
class ClanMember : public IClanMember {
public:
    // The reference points into this object, so copy the string if it must outlive the member or a
    // later SetId.
    const std::string& Id() const override { return _id; }
    void SetId(std::string id) override { _id = std::move(id); }
    const std::string& nick() const override { return _nick; }
    void SetNick(std::string nick) override { _nick = std::move(nick); }
    std::int32_t elo() const override { return _elo; }
    void SetElo(std::int32_t elo) override { _elo = elo; }
    std::int32_t level() const override { return _level; }
    void SetLevel(std::int32_t level) override { _level = level; }

    static void JsonFields(platform::json::FieldList<ClanMember>& f);

private:
    std::string _id;
    std::string _nick;
    std::int32_t _elo = 0;
    std::int32_t _level = 0;
};

} // namespace coresystems
