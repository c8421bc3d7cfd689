// One game per data folder: an exclusive lock on "zorvik.lock" in the folder, held while the game
// runs. Two games on one folder would write the same progress and settings files over each other.
#pragma once

#include <sys/types.h>
#include <filesystem>
#include <string>

#include "engine/core/Result.h"

namespace Zorvik::LocalData {

class DataFolderLock {
public:
    static constexpr const char* kFileName = "zorvik.lock";

    // Takes the lock of the folder (created when missing). Fails when another process holds it
    // (the message names that process) or when the folder cannot be written.
    static Engine::Result<DataFolderLock> Acquire(const std::filesystem::path& folder);

    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    // Lets go of the lock; the file stays (removing it could race with a game taking it).
    ~DataFolderLock();

    const std::filesystem::path& Path() const { return path_; }

private:
    DataFolderLock(int fd, std::filesystem::path path) : fd_(fd), path_(std::move(path)) {}

    int fd_ = -1;                 // open lock file, locked while it is open
    std::filesystem::path path_;  // the lock file
};

}  // namespace Zorvik::LocalData
