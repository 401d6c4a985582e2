/*
 * Wraps one SQLite connection: Statement prepares, binds, steps and reads, while Open, Exec and
 * Migrate handle setup and schema changes. Failed prepares, steps and direct commands throw
 * DatabaseError, which Open turns into its error text and a null result. The recursive mutex and
 * the depth counter are shared state: Transaction raises the counter, and Finish sets it back
 * while ending the matching BEGIN or savepoint. Parameters must be bound before the first Step,
 * and columns are read only after a Step that returned true.
 */
#include "localserver/Database.h"

#include <sqlite3.h>

namespace localserver {

Statement::Statement(sqlite3* db, const std::string& sql) : _db(db)
{
    // On failure SQLite leaves the statement null, so throwing here leaks nothing although the
    // destructor will not run.
    if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &_stmt, nullptr) != SQLITE_OK)
        throw DatabaseError(std::string("prepare failed: ") + sqlite3_errmsg(db));
}

Statement::~Statement() { sqlite3_finalize(_stmt); }

Statement& Statement::Bind(int index, const std::string& value)
{
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so a temporary passed in may die before Step.
    sqlite3_bind_text(_stmt, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    return *this;
}

Statement& Statement::Bind(int index, std::int64_t value)
{
    sqlite3_bind_int64(_stmt, index, value);
    return *this;
}

Statement& Statement::BindBlob(int index, const std::vector<std::uint8_t>& value)
{
    sqlite3_bind_blob(_stmt, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    return *this;
}

Statement& Statement::BindNull(int index)
{
    sqlite3_bind_null(_stmt, index);
    return *this;
}

bool Statement::Step()
{
    int rc = sqlite3_step(_stmt);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw DatabaseError(std::string("step failed: ") + sqlite3_errmsg(_db));
}

std::string Statement::Text(int column) const
{
    // The text is fetched before its length because the fetch may convert the value, and the count
    // must fit the converted form. NULL reads as an empty string; IsNull tells the two apart.
    auto* p = sqlite3_column_text(_stmt, column);
    int n = sqlite3_column_bytes(_stmt, column);
    return p ? std::string(reinterpret_cast<const char*>(p), static_cast<std::size_t>(n)) : std::string();
}

std::int64_t Statement::Int(int column) const { return sqlite3_column_int64(_stmt, column); }

std::vector<std::uint8_t> Statement::Blob(int column) const
{
    auto* p = static_cast<const std::uint8_t*>(sqlite3_column_blob(_stmt, column));
    int n = sqlite3_column_bytes(_stmt, column);
    return p ? std::vector<std::uint8_t>(p, p + n) : std::vector<std::uint8_t>();
}

bool Statement::IsNull(int column) const { return sqlite3_column_type(_stmt, column) == SQLITE_NULL; }

std::unique_ptr<Database> Database::Open(const std::string& path, std::string& error)
{
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                             nullptr);
    if (rc != SQLITE_OK) {
        error = std::string("cannot open database ") + path + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
        // SQLite can return a handle even when opening fails, so it is closed here, once its
        // message has been copied.
        sqlite3_close(db);
        return nullptr;
    }
    std::unique_ptr<Database> result(new Database(db));
    try {
        sqlite3_busy_timeout(db, 5000);
        // Reading the schema first makes a file that is not a database fail here, before anything writes.
        result->Exec("SELECT count(*) FROM sqlite_master");
        result->Exec("PRAGMA journal_mode=WAL");
        // Foreign key enforcement belongs to the connection, not the file, so each open has to ask
        // for it.
        result->Exec("PRAGMA foreign_keys=ON");
    } catch (const DatabaseError& e) {
        error = std::string("unreadable database ") + path + ": " + e.what();
        return nullptr;
    }
    return result;
}

Database::~Database() { sqlite3_close(_db); }

void Database::Exec(const std::string& sql)
{
    std::lock_guard lock(_mutex);
    char* message = nullptr;
    if (sqlite3_exec(_db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        std::string text = message ? message : sqlite3_errmsg(_db);
        sqlite3_free(message);
        throw DatabaseError(text);
    }
}

void Database::Finish(int depth, bool commit)
{
    // If the commit below throws, Transaction catches it and calls again with the same depth to
    // roll back.
    _depth = depth;
    std::string sp = "sp" + std::to_string(depth);
    if (commit) {
        Exec(depth == 0 ? std::string("COMMIT") : "RELEASE " + sp);
        return;
    }
    try {
        if (depth == 0) {
            Exec("ROLLBACK");
        } else {
            Exec("ROLLBACK TO " + sp);
            // ROLLBACK TO undoes the work but keeps the savepoint on the stack, so it is released
            // as well.
            Exec("RELEASE " + sp);
        }
    } catch (const DatabaseError&) {
        // The transaction is already gone (SQLite rolls back on some errors by itself).
    }
}

int Database::UserVersion()
{
    std::lock_guard lock(_mutex);
    Statement s(_db, "PRAGMA user_version");
    return s.Step() ? static_cast<int>(s.Int(0)) : 0;
}

std::string Database::JournalMode()
{
    std::lock_guard lock(_mutex);
    Statement s(_db, "PRAGMA journal_mode");
    return s.Step() ? s.Text(0) : std::string();
}

void Database::Migrate(const std::vector<Migration>& migrations)
{
    int current = UserVersion();
    for (int i = current; i < static_cast<int>(migrations.size()); ++i) {
        Transaction([&] {
            migrations[static_cast<std::size_t>(i)](*this);
            // The version is written in the migration's own transaction, so both take effect or
            // neither does. With version 2 and four migrations, indexes 2 and 3 run and leave
            // versions 3 and 4; reordering the list would break this numbering.
            Exec("PRAGMA user_version = " + std::to_string(i + 1));
        });
    }
}

} // namespace localserver
