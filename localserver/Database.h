#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace localserver {

// A prepared statement. Values are bound by position (1-based), never spliced into the SQL.
class Statement {
public:
    Statement(sqlite3* db, const std::string& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, const std::string& value);
    Statement& Bind(int index, std::int64_t value);
    Statement& BindBlob(int index, const std::vector<std::uint8_t>& value);
    Statement& BindNull(int index);
    // True while a row is available; throws DatabaseError on failure.
    bool Step();
    void Run() { while (Step()) {} }

    std::string Text(int column) const;
    std::int64_t Int(int column) const;
    std::vector<std::uint8_t> Blob(int column) const;
    bool IsNull(int column) const;

private:
    sqlite3* _db;
    sqlite3_stmt* _stmt = nullptr;
};

class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One SQLite connection in WAL mode, shared by the server's threads under a mutex.
// The schema comes from numbered migrations tracked in PRAGMA user_version.
class Database {
public:
    using Migration = std::function<void(Database&)>;

    // Opens (or creates) the file. An unreadable file is reported and never overwritten.
    static std::unique_ptr<Database> Open(const std::string& path, std::string& error);
    ~Database();

    // One connection means one transaction at a time: every use of the connection, statements
    // included, happens under this lock (Exec and Transaction take it themselves).
    std::unique_lock<std::recursive_mutex> Lock() { return std::unique_lock(_mutex); }

    void Exec(const std::string& sql);
    Statement Prepare(const std::string& sql) { return Statement(_db, sql); }

    // Runs `work` inside BEGIN IMMEDIATE ... COMMIT under the connection lock and rolls back if it
    // throws. Nested calls become savepoints, so a handler's inner transaction joins the outer one.
    template <class F>
    auto Transaction(F&& work)
    {
        std::lock_guard lock(_mutex);
        int depth = _depth++;
        Exec(depth == 0 ? std::string("BEGIN IMMEDIATE") : "SAVEPOINT sp" + std::to_string(depth));
        try {
            if constexpr (std::is_void_v<decltype(work())>) {
                work();
                Finish(depth, true);
            } else {
                auto result = work();
                Finish(depth, true);
                return result;
            }
        } catch (...) {
            Finish(depth, false);
            throw;
        }
    }

    // Applies the migrations whose number is above user_version, each in its own transaction.
    void Migrate(const std::vector<Migration>& migrations);
    int UserVersion();
    std::string JournalMode();

private:
    explicit Database(sqlite3* db) : _db(db) {}
    void Finish(int depth, bool commit);

    sqlite3* _db;
    std::recursive_mutex _mutex;
    int _depth = 0;
};

} // namespace localserver
