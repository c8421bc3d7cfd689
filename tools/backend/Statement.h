// One prepared SQLite statement: values are only ever bound, never spliced into the SQL text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Zorvik::Backend {

// Keeps prepared statements for reuse: a finished statement is handed back, reset.
class StatementCache {
public:
    virtual void GiveBack(std::string sql, sqlite3_stmt* statement) = 0;

protected:
    ~StatementCache() = default;
};

class Statement {
public:
    // Throws DatabaseError when the SQL does not prepare (a fault of the program).
    Statement(sqlite3* db, std::string_view sql);
    // A statement prepared earlier (or prepared now when statement is null) that goes back to
    // home when done.
    Statement(sqlite3* db, sqlite3_stmt* statement, std::string sql, StatementCache& home);
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&&) = delete;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Binds the values to the parameters 1, 2, ... in order.
    template <class... Values>
    Statement& Bind(const Values&... values) {
        int index = 1;
        (BindOne(index++, values), ...);
        return *this;
    }
    Statement& BindOne(int index, std::int64_t value);
    Statement& BindOne(int index, int value) { return BindOne(index, static_cast<std::int64_t>(value)); }
    Statement& BindOne(int index, std::string_view value);
    Statement& BindOne(int index, const std::string& value) { return BindOne(index, std::string_view(value)); }
    Statement& BindOne(int index, const char* value) { return BindOne(index, std::string_view(value)); }
    Statement& BindOne(int index, const std::vector<unsigned char>& value);

    // Advances to the next row: true while there is one. Throws DatabaseError on failure.
    bool Step();
    // Runs a statement that yields no rows.
    void Run();

    std::int64_t Int(int column) const;
    std::string Text(int column) const;
    // The text without a copy, valid until the next Step.
    std::string_view TextView(int column) const;
    std::vector<unsigned char> Blob(int column) const;
    bool IsNull(int column) const;

private:
    sqlite3* db_ = nullptr;           // connection the statement belongs to
    sqlite3_stmt* stmt_ = nullptr;    // owned prepared statement
    StatementCache* home_ = nullptr;  // where it goes back to, if anywhere
    std::string sql_;                 // its text, the cache's key
};

}  // namespace Zorvik::Backend
