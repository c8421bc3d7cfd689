/*
 * Opens the database anew for each query and closes it before returning, so no connection or lock
 * is held between calls.
 */
#include "tests/journey/BackendRecords.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace Zorvik::Journey {

std::vector<BackendRecords::Row> BackendRecords::Query(const std::string& sql) const {
    std::vector<Row> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(database_.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a connection even when opening fails; it carries the error
        // text and still has to be closed.
        ADD_FAILURE() << "the backend's database " << database_ << " cannot be opened: " << sqlite3_errmsg(db);
        sqlite3_close(db);
        return rows;
    }
    // Waits up to 5 s for a lock held by the server instead of failing at once.
    sqlite3_busy_timeout(db, 5000);
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "the query " << sql << " failed: " << sqlite3_errmsg(db);
    } else {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            Row row;
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                const unsigned char* text = sqlite3_column_text(statement, i);
                row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
            }
            rows.push_back(std::move(row));
        }
    }
    // Does nothing for the null statement of a failed prepare; must come before the close, which
    // refuses while statements are open.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

std::string BackendRecords::Value(const std::string& sql) const {
    const std::vector<Row> rows = Query(sql);
    return rows.empty() || rows.front().empty() ? "" : rows.front().front();
}

}  // namespace Zorvik::Journey
