#include "tools/backend/Database.h"

#include <sqlite3.h>

#include <string>

#include "tools/backend/DatabaseError.h"

namespace Zorvik::Backend {

namespace {
constexpr int kBusyTimeoutMs = 5000;  // wait for another connection's lock (ms)

// Run on each open, so its statements must be harmless on a file that already has the tables. IF
// NOT EXISTS also leaves an existing table as it is: a new column written here reaches old files
// only through a step in CreateSchema.
constexpr std::string_view kSchema = R"sql(
CREATE TABLE IF NOT EXISTS settings (
  key TEXT PRIMARY KEY,
  value BLOB NOT NULL);
CREATE TABLE IF NOT EXISTS identities (
  uid TEXT PRIMARY KEY,
  player TEXT NOT NULL UNIQUE,
  created_at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS auth_codes (
  code_hash TEXT PRIMARY KEY,
  uid TEXT NOT NULL REFERENCES identities(uid),
  expires_at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS refresh_tokens (
  token_hash TEXT PRIMARY KEY,
  uid TEXT NOT NULL REFERENCES identities(uid),
  created_at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS revoked_sessions (
  session_id TEXT PRIMARY KEY,
  expires_at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS players (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  firebase_uid TEXT NOT NULL UNIQUE,
  name TEXT NOT NULL DEFAULT '',
  username TEXT NOT NULL DEFAULT '',
  email TEXT NOT NULL DEFAULT '',
  age INTEGER NOT NULL DEFAULT 0,
  gender TEXT NOT NULL DEFAULT '',
  user_policy_accept INTEGER NOT NULL DEFAULT 0,
  playtime_ms INTEGER NOT NULL DEFAULT 0,
  last_play TEXT NOT NULL DEFAULT '',
  created_at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS race_records (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  player_id INTEGER NOT NULL REFERENCES players(id),
  track_id INTEGER NOT NULL,
  time_ms INTEGER NOT NULL,
  zorvik_points INTEGER NOT NULL,
  car_id INTEGER NOT NULL,
  penalty INTEGER NOT NULL,
  final_ms INTEGER NOT NULL,
  created_at INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS race_by_track ON race_records(track_id, player_id, final_ms, id);
CREATE INDEX IF NOT EXISTS race_by_player ON race_records(player_id, id);
CREATE TABLE IF NOT EXISTS competitions (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  event_name TEXT NOT NULL,
  start_at INTEGER NOT NULL,
  end_at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS competition_records (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  player_id INTEGER NOT NULL REFERENCES players(id),
  comp_id INTEGER NOT NULL REFERENCES competitions(id),
  track_id INTEGER NOT NULL,
  time_ms INTEGER NOT NULL,
  zorvik_points INTEGER NOT NULL,
  car_id INTEGER NOT NULL,
  penalty INTEGER NOT NULL,
  final_ms INTEGER NOT NULL,
  created_at INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS comp_by_track ON competition_records(comp_id, track_id, player_id, final_ms, id);
CREATE INDEX IF NOT EXISTS comp_by_player ON competition_records(player_id, id);
-- Each player's best record per track (and per competition and track), kept with every post so
-- a ranking page reads its rows in order instead of ranking every record on each read. They carry
-- the record's shown values too (the page indexes below cover them), so that a page reads one
-- index range and the players' names, not every record as well.
CREATE TABLE IF NOT EXISTS race_best (
  track_id INTEGER NOT NULL,
  player_id INTEGER NOT NULL,
  record_id INTEGER NOT NULL REFERENCES race_records(id),
  final_ms INTEGER NOT NULL,
  time_ms INTEGER NOT NULL DEFAULT 0,
  penalty INTEGER NOT NULL DEFAULT 0,
  zorvik_points INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (track_id, player_id)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS competition_best (
  comp_id INTEGER NOT NULL,
  track_id INTEGER NOT NULL,
  player_id INTEGER NOT NULL,
  record_id INTEGER NOT NULL REFERENCES competition_records(id),
  final_ms INTEGER NOT NULL,
  time_ms INTEGER NOT NULL DEFAULT 0,
  penalty INTEGER NOT NULL DEFAULT 0,
  zorvik_points INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (comp_id, track_id, player_id)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS chances (
  player_id INTEGER PRIMARY KEY REFERENCES players(id),
  chance INTEGER NOT NULL,
  day TEXT NOT NULL,
  last_play TEXT NOT NULL DEFAULT '');
CREATE TABLE IF NOT EXISTS devices (
  player_id INTEGER NOT NULL REFERENCES players(id),
  uid TEXT NOT NULL,
  device_model TEXT NOT NULL,
  os TEXT NOT NULL,
  processor_type TEXT NOT NULL,
  processor_count INTEGER NOT NULL,
  processor_freq INTEGER NOT NULL,
  ram INTEGER NOT NULL,
  gpu_vendor TEXT NOT NULL,
  gpu_type TEXT NOT NULL,
  gpu_name TEXT NOT NULL,
  gpu_memory INTEGER NOT NULL,
  updated_at INTEGER NOT NULL,
  PRIMARY KEY (player_id, uid));
CREATE TABLE IF NOT EXISTS push_tokens (
  player_id INTEGER PRIMARY KEY REFERENCES players(id),
  token TEXT NOT NULL,
  updated_at INTEGER NOT NULL);
)sql";

// Made after the columns they cover exist (a file of version 1 gets those columns first).
constexpr std::string_view kBestIndexes = R"sql(
CREATE INDEX IF NOT EXISTS race_best_page ON race_best(track_id, final_ms, record_id, time_ms, penalty, zorvik_points);
CREATE INDEX IF NOT EXISTS competition_best_track_page
  ON competition_best(comp_id, track_id, final_ms, record_id, time_ms, penalty, zorvik_points);
CREATE INDEX IF NOT EXISTS competition_best_page
  ON competition_best(comp_id, final_ms, record_id, time_ms, penalty, zorvik_points);
)sql";

// Files written before the best-record tables existed (version 0), or before they carried the
// shown values (version 1), get them filled from their records once.
constexpr int kSchemaVersion = 2;
constexpr std::string_view kBestColumns[] = {"time_ms", "penalty", "zorvik_points"};
// Picks the lowest final_ms per player and track, the lower id winning a tie: of records 4 and 7,
// both at 61000, 4 is kept, but a record 9 at 60500 would beat them. The DELETE lets the rows be
// inserted anew without clashing with the primary key.
constexpr std::string_view kFillBestRecords = R"sql(
DROP INDEX IF EXISTS race_best_rank;
DROP INDEX IF EXISTS competition_best_track_rank;
DROP INDEX IF EXISTS competition_best_rank;
DELETE FROM race_best;
INSERT INTO race_best(track_id, player_id, record_id, final_ms, time_ms, penalty, zorvik_points)
  SELECT track_id, player_id, id, final_ms, time_ms, penalty, zorvik_points FROM (
    SELECT track_id, player_id, id, final_ms, time_ms, penalty, zorvik_points,
           ROW_NUMBER() OVER (PARTITION BY track_id, player_id ORDER BY final_ms, id) AS pick
    FROM race_records)
  WHERE pick = 1;
DELETE FROM competition_best;
INSERT INTO competition_best(comp_id, track_id, player_id, record_id, final_ms, time_ms, penalty, zorvik_points)
  SELECT comp_id, track_id, player_id, id, final_ms, time_ms, penalty, zorvik_points FROM (
    SELECT comp_id, track_id, player_id, id, final_ms, time_ms, penalty, zorvik_points,
           ROW_NUMBER() OVER (PARTITION BY comp_id, track_id, player_id ORDER BY final_ms, id) AS pick
    FROM competition_records)
  WHERE pick = 1;
)sql";
}  // namespace

Engine::Result<std::unique_ptr<Database>> Database::Open(const std::string& path) {
    // Counting every allocation takes one lock that all connections share: with a connection
    // per worker, that lock alone would put the workers' reads in a queue. Only possible before
    // SQLite's first use in the process; later calls are refused harmlessly.
    [[maybe_unused]] static const int uncounted = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    sqlite3* raw = nullptr;
    // Each connection is used by one thread at a time (its worker), so it needs no lock of its own.
    const int code =
        sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    std::unique_ptr<Database> db(new Database(raw));  // owns raw even when opening failed
    // A failed open usually still yields a connection, whose message says more than the bare code.
    // The text is copied into the Error before db goes out of scope and closes that connection.
    if (code != SQLITE_OK) {
        return Engine::Error{std::string("cannot open database: ") +
                             (raw ? sqlite3_errmsg(raw) : sqlite3_errstr(code))};
    }
    try {
        sqlite3_busy_timeout(raw, kBusyTimeoutMs);
        // WAL with synchronous FULL: every acknowledged write is on disk before the answer.
        db->Execute("PRAGMA journal_mode=WAL");
        db->Execute("PRAGMA synchronous=FULL");
        db->Execute("PRAGMA foreign_keys=ON");
        db->CreateSchema();
    } catch (const DatabaseError& error) {
        return Engine::Error{std::string("cannot use database: ") + error.what()};
    }
    return db;
}

Database::~Database() {
    // sqlite3_close_v2 tolerates statements that are still open, but GiveBack works on this
    // object, so borrowed statements must end before it does.
    for (auto& [sql, statement] : idle_) sqlite3_finalize(statement);
    sqlite3_close_v2(db_);
}

// The entry leaves the map while in use. A second Prepare of the same text, say in a nested query,
// therefore finds nothing idle and passes on a null statement with the text, instead of disturbing
// the rows of the first.
Statement Database::Prepare(std::string_view sql) {
    std::string key(sql);
    sqlite3_stmt* statement = nullptr;
    if (const auto found = idle_.find(key); found != idle_.end()) {
        statement = found->second;
        idle_.erase(found);
    }
    return Statement(db_, statement, std::move(key), *this);
}

void Database::GiveBack(std::string sql, sqlite3_stmt* statement) {
    constexpr std::size_t kMaxIdle = 128;  // statements kept per connection
    // Reset ends the statement's read, which could otherwise hold the connection to an old state.
    // Clearing the bindings keeps one caller's values from reaching the next.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    // Two statements with the same text may have been out at once; the map has room for one, so
    // the later one is freed. The same happens to a new text once 128 are held.
    if (idle_.size() >= kMaxIdle || idle_.count(sql) != 0) {
        sqlite3_finalize(statement);
        return;
    }
    idle_.emplace(std::move(sql), statement);
}

void Database::Execute(std::string_view sql) {
    // sqlite3_exec wants a null-terminated text, which a string_view need not be. It runs the
    // statements in turn and stops at the first that fails.
    const std::string text(sql);
    char* message = nullptr;
    if (sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        // Copied before the free, since the exception outlives SQLite's message buffer.
        std::string what = message ? message : sqlite3_errmsg(db_);
        sqlite3_free(message);
        throw DatabaseError(what);
    }
}

std::int64_t Database::LastInsertId() const { return sqlite3_last_insert_rowid(db_); }

Database::Version Database::DataVersion() {
    auto version = Prepare("PRAGMA data_version");
    version.Step();
    return {version.Int(0), sqlite3_total_changes64(db_)};
}

// One transaction covers the whole upgrade: a failure restores the old layout along with the old
// version number, so the next open starts over. A second opener waits for the write lock and then
// reads the version already raised.
void Database::CreateSchema() {
    Transaction transaction(*this);
    Execute(kSchema);
    // The lambda ends its query before the layout changes, as SQLite refuses to drop an index
    // while a read is unfinished.
    const std::int64_t version = [this] {
        auto query = Prepare("PRAGMA user_version");
        return query.Step() ? query.Int(0) : 0;
    }();
    // A new file starts at version 0 and passes through here too. Its tables already have the
    // columns and it has no records, so in effect just the version changes.
    if (version < kSchemaVersion) {
        for (const std::string_view table : {"race_best", "competition_best"}) {
            for (const std::string_view column : kBestColumns) {
                // The table itself is asked, not the version: a version 0 file has just got
                // complete tables from kSchema, while a version 1 file lacks the columns. The zero
                // default satisfies NOT NULL for rows already there, until the fill replaces them.
                auto has = Prepare("SELECT COUNT(*) FROM pragma_table_info(?) WHERE name = ?");
                has.Bind(table, column);
                if (has.Step() && has.Int(0) == 0) {
                    // Fixed names from the lists above, never outside text.
                    Execute("ALTER TABLE " + std::string(table) + " ADD COLUMN " + std::string(column) +
                            " INTEGER NOT NULL DEFAULT 0");
                }
            }
        }
        Execute(kFillBestRecords);
        Execute("PRAGMA user_version = " + std::to_string(kSchemaVersion));
    }
    Execute(kBestIndexes);
    transaction.Commit();
}

// IMMEDIATE takes the write lock now. With a plain BEGIN it would be taken at the first write,
// where an earlier read in the same transaction can make SQLite fail at once instead of waiting.
// Transactions do not nest: a second BEGIN throws.
Database::Transaction::Transaction(Database& db) : db_(db) { db_.Execute("BEGIN IMMEDIATE"); }

Database::Transaction::~Transaction() {
    if (!done_) {
        try {
            db_.Execute("ROLLBACK");
        } catch (const DatabaseError&) {
            // The failed statement may have ended the transaction already.
        }
    }
}

// A plain BEGIN reads nothing yet, so the state seen is fixed by the first read after it, not by
// this line.
Database::ReadTransaction::ReadTransaction(Database& db) : db_(db) { db_.Prepare("BEGIN").Run(); }

Database::ReadTransaction::~ReadTransaction() {
    try {
        db_.Prepare("COMMIT").Run();
    } catch (const DatabaseError&) {
        // Nothing was written; left open, it would hold this connection to an old state.
        try {
            db_.Execute("ROLLBACK");
        } catch (const DatabaseError&) {
        }
    }
}

void Database::Transaction::Commit() {
    // If this throws, done_ stays false and the destructor rolls back.
    db_.Execute("COMMIT");
    done_ = true;
}

}  // namespace Zorvik::Backend
