/*
 * Guards a data folder with a non-blocking flock on a file inside it. Acquire opens the file,
 * takes the lock and writes its own process id there; when the lock is taken, it reads that id to
 * name the holder in the error. The returned object owns the descriptor, and closing it releases
 * the lock.
 */
#include "localdata/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <string_view>
#include <system_error>
#include <utility>

namespace Zorvik::LocalData {
namespace {

std::string Reason(int error) { return std::system_category().message(error); }

// The process id the holder wrote into the file, or 0 when it cannot be read.
pid_t HolderOf(int fd) {
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    if (n <= 0) return 0;
    std::string_view digits(text, static_cast<std::size_t>(n));
    while (!digits.empty() && (digits.back() == '\n' || digits.back() == ' ')) digits.remove_suffix(1);
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    // The whole text must be one positive number: "4321\n" gives 4321, while "43x" or an empty
    // file gives 0.
    return error == std::errc{} && end == digits.data() + digits.size() && pid > 0 ? pid : 0;
}

// The command name of a running process ("zorvik"), or empty.
std::string CommandOf(pid_t pid) {
    // The link cannot be read once the process has ended or when access is denied; the message
    // then shows the id alone.
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe", ec);
    return ec ? std::string() : exe.filename().string();
}

}  // namespace

Engine::Result<DataFolderLock> DataFolderLock::Acquire(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return Engine::Error{"the data folder " + folder.string() + " cannot be created: " + ec.message()};
    const std::filesystem::path path = folder / kFileName;
    // No O_TRUNC here: until the lock is won, the content belongs to the current holder.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        return Engine::Error{"the data folder " + folder.string() + " cannot be written: " + Reason(errno)};
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved at once, because the read and the close that follow can overwrite errno.
        const int error = errno;
        const pid_t holder = error == EWOULDBLOCK ? HolderOf(fd) : 0;
        ::close(fd);
        if (error != EWOULDBLOCK) {
            return Engine::Error{"the data folder " + folder.string() + " cannot be locked: " + Reason(error)};
        }
        std::string who = "another process";
        if (holder > 0) {
            const std::string command = CommandOf(holder);
            who = "process " + std::to_string(holder) + (command.empty() ? "" : " (" + command + ")");
        }
        return Engine::Error{"the data folder " + folder.string() + " is in use by " + who +
                             "; one game at a time can use a data folder"};
    }
    // Who holds it, for the next game that asks.
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Emptying the file first matters when the new id is shorter: "99\n" written over "12345\n"
    // would leave "99\n45\n", which HolderOf turns into 0.
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size())) {
        const int error = errno;
        ::close(fd);
        return Engine::Error{"the data folder " + folder.string() + " cannot be written: " + Reason(error)};
    }
    return DataFolderLock(fd, path);
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        // Releases the lock held so far before taking over the other one; the -1 left in the
        // source keeps its destructor from closing the descriptor again.
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        path_ = std::move(other.path_);
    }
    return *this;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace Zorvik::LocalData
