/*
 * Wraps one prepared SQLite statement: bind values, step through the rows, read the columns of the
 * current row. SQLite errors from preparing, binding and stepping become a DatabaseError carrying
 * the connection's message. A statement either owns its handle and finalizes it, or belongs to a
 * cache and hands the handle back when destroyed.
 */
#include "tools/backend/Statement.h"

#include <sqlite3.h>

#include "tools/backend/DatabaseError.h"

namespace Zorvik::Backend {

namespace {
void Check(sqlite3* db, int code, const char* what) {
    if (code != SQLITE_OK) throw DatabaseError(std::string(what) + ": " + sqlite3_errmsg(db));
}
}  // namespace

Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
    Check(db, sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr), "prepare");
}

Statement::Statement(sqlite3* db, sqlite3_stmt* statement, std::string sql, StatementCache& home)
    : db_(db), stmt_(statement), home_(&home), sql_(std::move(sql)) {
    // A handle passed in is used as it is; only a null one is prepared here. The SQL text is kept
    // because the destructor returns it together with the handle.
    if (stmt_ == nullptr) {
        Check(db, sqlite3_prepare_v2(db, sql_.data(), static_cast<int>(sql_.size()), &stmt_, nullptr), "prepare");
    }
}

Statement::~Statement() {
    if (stmt_ == nullptr) return;
    if (home_ != nullptr) {
        home_->GiveBack(std::move(sql_), stmt_);
    } else {
        sqlite3_finalize(stmt_);
    }
}

Statement::Statement(Statement&& other) noexcept
    : db_(other.db_), stmt_(other.stmt_), home_(other.home_), sql_(std::move(other.sql_)) {
    // Leaves the source without a handle, so its destructor does nothing; otherwise the same
    // handle would be given back or finalized twice.
    other.stmt_ = nullptr;
}

Statement& Statement::BindOne(int index, std::int64_t value) {
    Check(db_, sqlite3_bind_int64(stmt_, index, value), "bind");
    return *this;
}

Statement& Statement::BindOne(int index, std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so the caller's text may be
    // gone before Step.
    Check(db_, sqlite3_bind_text64(stmt_, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8), "bind");
    return *this;
}

Statement& Statement::BindOne(int index, const std::vector<unsigned char>& value) {
    Check(db_, sqlite3_bind_blob64(stmt_, index, value.data(), value.size(), SQLITE_TRANSIENT), "bind");
    return *this;
}

bool Statement::Step() {
    const int code = sqlite3_step(stmt_);
    if (code == SQLITE_ROW) return true;
    if (code == SQLITE_DONE) return false;
    // Every other result is an error, a busy database included.
    throw DatabaseError(std::string("step: ") + sqlite3_errmsg(db_));
}

void Statement::Run() {
    // Rows are discarded; stepping to the end makes sure the statement completes.
    while (Step()) {
    }
}

std::int64_t Statement::Int(int column) const { return sqlite3_column_int64(stmt_, column); }

std::string Statement::Text(int column) const {
    // The text is fetched before its size, since fetching may convert the value and change its
    // byte count. The explicit size keeps embedded zero bytes; NULL gives an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
}

// The view points into SQLite's memory and ends with the next Step or the statement itself; use
// Text to keep the value.
std::string_view Statement::TextView(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return text ? std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)))
                : std::string_view();
}

std::vector<unsigned char> Statement::Blob(int column) const {
    const auto* data = static_cast<const unsigned char*>(sqlite3_column_blob(stmt_, column));
    const int size = sqlite3_column_bytes(stmt_, column);
    return data ? std::vector<unsigned char>(data, data + size) : std::vector<unsigned char>();
}

// Ask this before reading the column as another type, because SQLite leaves the type undefined
// after a conversion.
bool Statement::IsNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }

}  // namespace Zorvik::Backend
