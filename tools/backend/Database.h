// The backend's SQLite file: opened durable (WAL, synchronous FULL) with the schema in place. One
// connection serves one thread at a time (each worker has its own), so it takes no locks.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/core/Result.h"
#include "tools/backend/Statement.h"

struct sqlite3;

namespace Zorvik::Backend {

class Database : private StatementCache {
public:
    // Opens or creates the file and its tables; an error text when the file cannot be used.
    static Engine::Result<std::unique_ptr<Database>> Open(const std::string& path);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Statements are prepared once per connection and reused.
    Statement Prepare(std::string_view sql);
    // Runs SQL without parameters (schema, pragmas, transaction control).
    void Execute(std::string_view sql);
    std::int64_t LastInsertId() const;

    // Changes whenever any connection (this one included) has committed a write since the last
    // call: (the file's data version, this connection's changes). Opens and ends a read of its own.
    using Version = std::pair<std::int64_t, std::int64_t>;
    Version DataVersion();

    // Commits on Commit(), rolls back when left without it (an exception on the way).
    class Transaction {
    public:
        explicit Transaction(Database& db);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        void Commit();

    private:
        Database& db_;       // database the transaction runs on
        bool done_ = false;  // committed already
    };

    // Reads that must see one state of the file: no other connection's commit lands between them.
    class ReadTransaction {
    public:
        explicit ReadTransaction(Database& db);
        ~ReadTransaction();
        ReadTransaction(const ReadTransaction&) = delete;
        ReadTransaction& operator=(const ReadTransaction&) = delete;

    private:
        Database& db_;  // database the reads run on
    };

private:
    explicit Database(sqlite3* db) : db_(db) {}
    void CreateSchema();
    void GiveBack(std::string sql, sqlite3_stmt* statement) override;

    sqlite3* db_ = nullptr;                                // owned connection
    std::unordered_map<std::string, sqlite3_stmt*> idle_;  // prepared, not in use, by SQL text
};

}  // namespace Zorvik::Backend
