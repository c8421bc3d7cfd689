#include "tools/backend/CompetitionStore.h"

#include "tools/backend/TimeText.h"

namespace Zorvik::Backend {

namespace {
constexpr std::string_view kEventNamePrefix = "Kompetisi Zorvik ";
}  // namespace

CompetitionStore::Competition CompetitionStore::Read(const Statement& row) {
    return Competition{row.Int(0), row.Text(1), row.Int(2), row.Int(3)};
}

CompetitionStore::Competition CompetitionStore::EnsureActive(std::int64_t now) {
    constexpr std::string_view kFindActive =
        "SELECT id, event_name, start_at, end_at FROM competitions WHERE start_at <= ?1 AND ?1 < end_at "
        "ORDER BY id LIMIT 1";
    // Nearly always one is running: found by a plain read, which takes no write lock (every
    // competition read comes here, and a write lock would put them all in one queue).
    {
        auto find = db_.Prepare(kFindActive);
        find.Bind(now);
        if (find.Step()) return Read(find);
    }
    // Looked for again under the write lock, so that two workers never seed two.
    Database::Transaction transaction(db_);
    auto find = db_.Prepare(kFindActive);
    find.Bind(now);
    if (find.Step()) return Read(find);
    const std::int64_t start = TimeText::StartOfDay(now);
    db_.Prepare("INSERT INTO competitions(event_name, start_at, end_at) VALUES ('', ?, ?)")
        .Bind(start, start + kCompetitionSeconds)
        .Run();
    Competition seeded{db_.LastInsertId(), "", start, start + kCompetitionSeconds};
    seeded.eventName = std::string(kEventNamePrefix) + std::to_string(seeded.id);
    db_.Prepare("UPDATE competitions SET event_name = ? WHERE id = ?").Bind(seeded.eventName, seeded.id).Run();
    transaction.Commit();
    return seeded;
}

std::vector<CompetitionStore::Competition> CompetitionStore::All() {
    auto query = db_.Prepare("SELECT id, event_name, start_at, end_at FROM competitions ORDER BY id");
    std::vector<Competition> all;
    while (query.Step()) all.push_back(Read(query));
    return all;
}

std::optional<CompetitionStore::Competition> CompetitionStore::ById(std::int64_t id) {
    auto query = db_.Prepare("SELECT id, event_name, start_at, end_at FROM competitions WHERE id = ?");
    query.Bind(id);
    if (!query.Step()) return std::nullopt;
    return Read(query);
}

std::vector<CompetitionStore::Period> CompetitionStore::Periods(const Competition& competition) const {
    const auto tracks = stages_.CompetitionTracks();
    std::vector<Period> periods;
    const auto count = static_cast<std::int64_t>(tracks.size());
    const std::int64_t span = competition.endAt - competition.startAt;
    for (std::int64_t k = 0; k < count; ++k) {
        Period period;
        period.eventId = competition.id;
        period.eventName = competition.eventName;
        period.trackId = tracks[static_cast<std::size_t>(k)].id;
        period.trackName = stages_.TrackName(period.trackId);
        period.startAt = competition.startAt + span * k / count;
        period.endAt = competition.startAt + span * (k + 1) / count;
        periods.push_back(std::move(period));
    }
    return periods;
}

std::vector<CompetitionStore::Period> CompetitionStore::ActivePeriods(std::int64_t now) {
    EnsureActive(now);
    auto query = db_.Prepare(
        "SELECT id, event_name, start_at, end_at FROM competitions WHERE start_at <= ?1 AND ?1 < end_at ORDER BY id");
    query.Bind(now);
    std::vector<Period> active;
    while (query.Step()) {
        for (auto& period : Periods(Read(query))) {
            if (period.startAt <= now && now < period.endAt) active.push_back(std::move(period));
        }
    }
    return active;
}

nlohmann::ordered_json CompetitionStore::ToJson(const Competition& c) {
    nlohmann::ordered_json json;
    json["id"] = c.id;
    json["event_name"] = c.eventName;
    json["date_start"] = TimeText::FormatDateTime(c.startAt);
    json["date_end"] = TimeText::FormatDateTime(c.endAt);
    return json;
}

nlohmann::ordered_json CompetitionStore::ToJson(const Period& p) {
    nlohmann::ordered_json json;
    json["event_id"] = p.eventId;
    json["event_name"] = p.eventName;
    json["track_id"] = p.trackId;
    json["track_name"] = p.trackName;
    json["start_date"] = TimeText::FormatDateTime(p.startAt);
    json["end_date"] = TimeText::FormatDateTime(p.endAt);
    return json;
}

}  // namespace Zorvik::Backend
