/*
 * Hands out session tokens and looks them up again by the hash kept in the sessions table. Issue
 * returns the raw token and stores only its hash; Validate hashes the presented token the same
 * way, so both must go through HashToken or the lookups stop matching.
 */
#include "localserver/SessionService.h"

#include "platform/crypto/Crypto.h"

#include <chrono>

namespace localserver {
namespace {
std::string HashToken(const std::string& token)
{
    return platform::crypto::ToHex(platform::crypto::Sha256(platform::crypto::ToBytes(token)));
}
} // namespace

std::string SessionService::Issue(const std::string& userId)
{
    std::string token = platform::crypto::ToHex(platform::crypto::RandomBytes(16));
    const std::int64_t now =
        _nowSeconds ? _nowSeconds()
                    : std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                          .count();
    // One transaction holds both statements, and the update must come first: run after the insert,
    // it would mark the new row superseded too.
    _db.Transaction([&] {
        _db.Prepare("UPDATE sessions SET superseded = 1 WHERE user_id = ?1 AND superseded = 0").Bind(1, userId).Run();
        _db.Prepare("INSERT INTO sessions (token_hash, user_id, superseded, created) VALUES (?1, ?2, 0, ?3)")
            .Bind(1, HashToken(token))
            .Bind(2, userId)
            .Bind(3, now)
            .Run();
    });
    return token;
}

SessionService::Check SessionService::Validate(const std::string& token)
{
    if (token.empty()) return {Status::Missing, {}};
    auto lock = _db.Lock();
    auto stmt = _db.Prepare("SELECT user_id, superseded FROM sessions WHERE token_hash = ?1");
    stmt.Bind(1, HashToken(token));
    if (!stmt.Step()) return {Status::Unknown, {}};
    return {stmt.Int(1) != 0 ? Status::Superseded : Status::Current, stmt.Text(0)};
}

} // namespace localserver
