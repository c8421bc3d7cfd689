/*
 * Maps a sign-in id to the numeric player id that the other methods take, and reads and writes
 * that player's data under it. Nothing is cached here, so each call goes to the database. A player
 * id without a row is not an error: reads give an empty object, false, an absent value or an empty
 * string, and the updates change nothing.
 */
#include "tools/backend/PlayerStore.h"

#include "tools/backend/DatabaseError.h"

#include "tools/backend/TimeText.h"

namespace Zorvik::Backend {

std::int64_t PlayerStore::Resolve(std::string_view firebaseUid, std::int64_t now) {
    auto find = db_.Prepare("SELECT id FROM players WHERE firebase_uid = ?");
    find.Bind(firebaseUid);
    if (find.Step()) return find.Int(0);
    // Another worker may create the same player at the same moment: the row that won is used.
    db_.Prepare("INSERT OR IGNORE INTO players(firebase_uid, created_at) VALUES (?, ?)").Bind(firebaseUid, now).Run();
    // The id is selected again instead of taken from the last insert, because an ignored insert
    // creates no row and so has no id of its own.
    auto created = db_.Prepare("SELECT id FROM players WHERE firebase_uid = ?");
    created.Bind(firebaseUid);
    // OR IGNORE also skips a row that breaks a NOT NULL or CHECK constraint, so the insert can
    // succeed without leaving a player behind.
    if (!created.Step()) throw DatabaseError("player row missing after insert");
    return created.Int(0);
}

// Columns are read by position, so the SELECT list and the indexes below must change together. The
// ordered JSON type keeps the fields in the order they are assigned.
nlohmann::ordered_json PlayerStore::Profile(std::int64_t playerId) {
    auto row = db_.Prepare(
        "SELECT id, name, username, firebase_uid, email, age, gender, user_policy_accept, playtime_ms "
        "FROM players WHERE id = ?");
    row.Bind(playerId);
    nlohmann::ordered_json profile = nlohmann::ordered_json::object();
    if (!row.Step()) return profile;
    profile["user_id"] = row.Int(0);
    profile["name"] = row.Text(1);
    profile["username"] = row.Text(2);
    profile["firebase_uid"] = row.Text(3);
    profile["email"] = row.Text(4);
    profile["age"] = row.Int(5);
    profile["gender"] = row.Text(6);
    profile["user_policy_accept"] = row.Int(7) != 0;
    profile["total_playtime"] = TimeText::FormatClock(row.Int(8));
    return profile;
}

// All six form fields are overwritten, so an empty one clears what was stored. The values are
// bound in the order of the question marks, with the player id last.
void PlayerStore::UpdateProfile(std::int64_t playerId, const ProfileForm& form) {
    db_.Prepare(
           "UPDATE players SET name = ?, username = ?, email = ?, age = ?, gender = ?, user_policy_accept = ? "
           "WHERE id = ?")
        .Bind(form.name, form.username, form.email, form.age, form.gender, form.userPolicyAccept, playerId)
        .Run();
}

bool PlayerStore::IsComplete(std::int64_t playerId) {
    auto row = db_.Prepare(
        "SELECT name <> '' AND username <> '' AND email <> '' AND user_policy_accept = 1 FROM players WHERE id = ?");
    row.Bind(playerId);
    // Step is tested first so that no column is read when the player has no row.
    return row.Step() && row.Int(0) != 0;
}

nlohmann::ordered_json PlayerStore::PlayTime(std::int64_t playerId) {
    auto row = db_.Prepare("SELECT id, playtime_ms, last_play FROM players WHERE id = ?");
    row.Bind(playerId);
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    if (!row.Step()) return body;
    body["userId"] = row.Int(0);
    body["total_playtime"] = TimeText::FormatClock(row.Int(1));
    body["last_play"] = row.Text(2);
    return body;
}

// The total replaces the stored one and is not added to it: to count 5 more minutes on a stored
// 60000, the caller passes 360000. lastPlay is kept as text, which PlayTime returns as it stands.
void PlayerStore::UpdatePlayTime(std::int64_t playerId, std::int64_t totalMilliseconds, const std::string& lastPlay) {
    db_.Prepare("UPDATE players SET playtime_ms = ?, last_play = ? WHERE id = ?")
        .Bind(totalMilliseconds, lastPlay, playerId)
        .Run();
}

std::optional<std::string> PlayerStore::UserName(std::int64_t playerId) {
    auto row = db_.Prepare("SELECT username FROM players WHERE id = ?");
    row.Bind(playerId);
    // Only a missing player gives an absent value; a player whose user name is empty gives an
    // empty string.
    if (!row.Step()) return std::nullopt;
    return row.Text(0);
}

std::string PlayerStore::FirebaseUid(std::int64_t playerId) {
    auto row = db_.Prepare("SELECT firebase_uid FROM players WHERE id = ?");
    row.Bind(playerId);
    return row.Step() ? row.Text(0) : std::string();
}

void PlayerStore::SaveDevice(std::int64_t playerId, const DeviceReport& r, std::int64_t now) {
    // REPLACE deletes the conflicting row and inserts a new one, so a column left out of this list
    // would fall back to its default instead of keeping its earlier value.
    db_.Prepare(
           "INSERT OR REPLACE INTO devices(player_id, uid, device_model, os, processor_type, processor_count, "
           "processor_freq, ram, gpu_vendor, gpu_type, gpu_name, gpu_memory, updated_at) "
           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
        .Bind(playerId, r.uid, r.deviceModel, r.os, r.processorType, r.processorCount, r.processorFreq, r.ram,
              r.gpuVendor, r.gpuType, r.gpuName, r.gpuMemory, now)
        .Run();
}

void PlayerStore::SavePushToken(std::int64_t playerId, const std::string& token, std::int64_t now) {
    db_.Prepare("INSERT OR REPLACE INTO push_tokens(player_id, token, updated_at) VALUES (?, ?, ?)")
        .Bind(playerId, token, now)
        .Run();
}

}  // namespace Zorvik::Backend
