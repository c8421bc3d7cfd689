// What the local backend stored, read from its database file (read-only, beside the running
// server): one query's rows as texts.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Zorvik::Journey {

class BackendRecords {
public:
    using Row = std::vector<std::string>;

    explicit BackendRecords(std::filesystem::path database) : database_(std::move(database)) {}

    // The rows of a fixed query (NULL reads as ""); a failed check when the file cannot be read.
    std::vector<Row> Query(const std::string& sql) const;
    // The single value of a query that yields one, or "" when it yields none.
    std::string Value(const std::string& sql) const;

private:
    std::filesystem::path database_;
};

}  // namespace Zorvik::Journey
