#include "localserver/UserStore.h"

#include "localserver/ClanRoutes.h"
#include "localserver/SaveRoutes.h"
#include "platform/crypto/Crypto.h"

namespace localserver {

void MigrateUserTables(Database& db)
{
    db.Exec("CREATE TABLE users (user_id TEXT PRIMARY KEY, device TEXT NOT NULL DEFAULT '', nick TEXT UNIQUE, "
            "elo INTEGER NOT NULL DEFAULT 0, first_session INTEGER NOT NULL DEFAULT 0, "
            "last_login INTEGER NOT NULL DEFAULT 0)");
    db.Exec("CREATE TABLE user_resources (user_id TEXT NOT NULL, resource TEXT NOT NULL, amount INTEGER NOT NULL, "
            "seq INTEGER NOT NULL, PRIMARY KEY (user_id, resource))");
    db.Exec("CREATE TABLE social_links (network TEXT NOT NULL, social_id TEXT NOT NULL, user_id TEXT NOT NULL, "
            "real_name TEXT NOT NULL DEFAULT '', email TEXT NOT NULL DEFAULT '', extra TEXT NOT NULL DEFAULT '', "
            "PRIMARY KEY (network, social_id), UNIQUE (user_id, network))");
    db.Exec("CREATE TABLE user_progress (user_id TEXT PRIMARY KEY, progress TEXT NOT NULL)");
}

std::string UserStore::CreateUser(Database& db, const std::string& entryPoint, const std::string& device,
                                  std::int64_t firstSession)
{
    return db.Transaction([&] {
        for (;;) {
            std::string id = entryPoint + platform::crypto::ToHex(platform::crypto::RandomBytes(12));
            if (Exists(db, id)) continue;
            db.Prepare("INSERT INTO users (user_id, device, first_session, last_login) VALUES (?1, ?2, ?3, ?3)")
                .Bind(1, id)
                .Bind(2, device)
                .Bind(3, firstSession)
                .Run();
            return id;
        }
    });
}

bool UserStore::Exists(Database& db, const std::string& userId)
{
    auto lock = db.Lock();
    auto stmt = db.Prepare("SELECT 1 FROM users WHERE user_id = ?1");
    stmt.Bind(1, userId);
    return stmt.Step();
}

nlohmann::ordered_json UserStore::PlayerJson(Database& db, const std::string& userId)
{
    auto lock = db.Lock();
    nlohmann::ordered_json player = nlohmann::ordered_json::object();
    auto user = db.Prepare("SELECT device, nick, elo, first_session FROM users WHERE user_id = ?1");
    user.Bind(1, userId);
    if (!user.Step()) return player;
    player["id_user"] = userId;
    player["nick"] = user.IsNull(1) ? std::string() : user.Text(1);
    player["device"] = user.Text(0);

    nlohmann::ordered_json resources = nlohmann::ordered_json::object();
    auto res = db.Prepare("SELECT resource, amount FROM user_resources WHERE user_id = ?1 ORDER BY seq");
    res.Bind(1, userId);
    while (res.Step()) resources[res.Text(0)] = res.Int(1);
    player["resources"] = std::move(resources);
    player["elo"] = user.Int(2);

    nlohmann::ordered_json social = nlohmann::ordered_json::object();
    for (const auto& link : Links(db, userId))
        social[link.network] = {{"id", link.socialId},
                                {"social_network", link.network},
                                {"real_name", link.realName},
                                {"email", link.email},
                                {"extra", link.extra}};
    player["social_network_data"] = std::move(social);
    player["first_session"] = user.Int(3);
    player["data_save_time"] = SaveDataSaveTime(db, userId);
    AddClanFields(db, userId, player);
    return player;
}

std::optional<long long> UserStore::ResourceAmount(Database& db, const std::string& userId,
                                                   const std::string& resource)
{
    auto lock = db.Lock();
    auto stmt = db.Prepare("SELECT amount FROM user_resources WHERE user_id = ?1 AND resource = ?2");
    stmt.Bind(1, userId).Bind(2, resource);
    if (!stmt.Step()) return std::nullopt;
    return stmt.Int(0);
}

void UserStore::SetResource(Database& db, const std::string& userId, const std::string& resource, long long amount)
{
    auto lock = db.Lock();
    db.Prepare("INSERT INTO user_resources (user_id, resource, amount, seq) VALUES (?1, ?2, ?3, "
               "(SELECT COALESCE(MAX(seq), 0) + 1 FROM user_resources WHERE user_id = ?1)) "
               "ON CONFLICT(user_id, resource) DO UPDATE SET amount = excluded.amount")
        .Bind(1, userId)
        .Bind(2, resource)
        .Bind(3, static_cast<std::int64_t>(amount))
        .Run();
}

void UserStore::AddResource(Database& db, const std::string& userId, const std::string& resource, long long delta)
{
    auto lock = db.Lock();
    db.Prepare("INSERT INTO user_resources (user_id, resource, amount, seq) VALUES (?1, ?2, ?3, "
               "(SELECT COALESCE(MAX(seq), 0) + 1 FROM user_resources WHERE user_id = ?1)) "
               "ON CONFLICT(user_id, resource) DO UPDATE SET amount = amount + excluded.amount")
        .Bind(1, userId)
        .Bind(2, resource)
        .Bind(3, static_cast<std::int64_t>(delta))
        .Run();
}

bool UserStore::TrySpend(Database& db, const std::string& userId, const std::string& resource, long long amount)
{
    if (amount < 0) return false;
    auto lock = db.Lock();
    auto stmt = db.Prepare("UPDATE user_resources SET amount = amount - ?3 "
                           "WHERE user_id = ?1 AND resource = ?2 AND amount >= ?3 RETURNING amount");
    stmt.Bind(1, userId).Bind(2, resource).Bind(3, static_cast<std::int64_t>(amount));
    const bool spent = stmt.Step();
    while (stmt.Step()) {}
    return spent;
}

std::string UserStore::Nick(Database& db, const std::string& userId)
{
    auto lock = db.Lock();
    auto stmt = db.Prepare("SELECT nick FROM users WHERE user_id = ?1");
    stmt.Bind(1, userId);
    if (!stmt.Step() || stmt.IsNull(0)) return {};
    return stmt.Text(0);
}

bool UserStore::SetNick(Database& db, const std::string& userId, const std::string& nick)
{
    if (nick.empty()) return false;
    return db.Transaction([&] {
        auto holder = db.Prepare("SELECT user_id FROM users WHERE nick = ?1");
        holder.Bind(1, nick);
        if (holder.Step()) return holder.Text(0) == userId;
        if (!Exists(db, userId)) return false;
        db.Prepare("UPDATE users SET nick = ?2 WHERE user_id = ?1").Bind(1, userId).Bind(2, nick).Run();
        return true;
    });
}

std::optional<std::string> UserStore::LinkedUser(Database& db, const std::string& network, const std::string& socialId)
{
    auto lock = db.Lock();
    auto stmt = db.Prepare("SELECT user_id FROM social_links WHERE network = ?1 AND social_id = ?2");
    stmt.Bind(1, network).Bind(2, socialId);
    if (!stmt.Step()) return std::nullopt;
    return stmt.Text(0);
}

bool UserStore::Link(Database& db, const std::string& userId, const SocialLink& link)
{
    if (link.network.empty() || link.socialId.empty()) return false;
    return db.Transaction([&] {
        auto owner = LinkedUser(db, link.network, link.socialId);
        if (owner && *owner != userId) return false;
        if (!Exists(db, userId)) return false;
        db.Prepare("DELETE FROM social_links WHERE user_id = ?1 AND network = ?2")
            .Bind(1, userId)
            .Bind(2, link.network)
            .Run();
        db.Prepare("INSERT INTO social_links (network, social_id, user_id, real_name, email, extra) "
                   "VALUES (?1, ?2, ?3, ?4, ?5, ?6)")
            .Bind(1, link.network)
            .Bind(2, link.socialId)
            .Bind(3, userId)
            .Bind(4, link.realName)
            .Bind(5, link.email)
            .Bind(6, link.extra)
            .Run();
        return true;
    });
}

std::vector<SocialLink> UserStore::Links(Database& db, const std::string& userId)
{
    auto lock = db.Lock();
    std::vector<SocialLink> links;
    auto stmt = db.Prepare("SELECT network, social_id, real_name, email, extra FROM social_links "
                           "WHERE user_id = ?1 ORDER BY rowid");
    stmt.Bind(1, userId);
    while (stmt.Step())
        links.push_back({stmt.Text(0), stmt.Text(1), stmt.Text(2), stmt.Text(3), stmt.Text(4)});
    return links;
}

nlohmann::ordered_json UserStore::Progress(Database& db, const std::string& userId)
{
    auto lock = db.Lock();
    auto stmt = db.Prepare("SELECT progress FROM user_progress WHERE user_id = ?1");
    stmt.Bind(1, userId);
    if (!stmt.Step()) return nlohmann::ordered_json::object();
    auto parsed = nlohmann::ordered_json::parse(stmt.Text(0), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return nlohmann::ordered_json::object();
    return parsed;
}

void UserStore::SetProgress(Database& db, const std::string& userId, const nlohmann::ordered_json& progress)
{
    auto lock = db.Lock();
    db.Prepare("INSERT INTO user_progress (user_id, progress) VALUES (?1, ?2) "
               "ON CONFLICT(user_id) DO UPDATE SET progress = excluded.progress")
        .Bind(1, userId)
        .Bind(2, progress.dump())
        .Run();
}

void UserStore::SetCountry(Database& db, const std::string& userId, const std::string& country)
{
    auto lock = db.Lock();
    db.Prepare("UPDATE users SET country = ?2 WHERE user_id = ?1").Bind(1, userId).Bind(2, country).Run();
}

bool UserStore::RecordLogin(Database& db, const std::string& userId, std::int64_t nowSeconds)
{
    return db.Transaction([&] {
        auto stmt = db.Prepare("SELECT last_login FROM users WHERE user_id = ?1");
        stmt.Bind(1, userId);
        if (!stmt.Step()) return false;
        const std::int64_t last = stmt.Int(0);
        db.Prepare("UPDATE users SET last_login = ?2 WHERE user_id = ?1").Bind(1, userId).Bind(2, nowSeconds).Run();
        constexpr std::int64_t kDay = 86400;
        auto day = [](std::int64_t s) { return s >= 0 ? s / kDay : (s - kDay + 1) / kDay; };
        return last <= 0 || day(last) != day(nowSeconds);
    });
}

} // namespace localserver
