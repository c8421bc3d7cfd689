/*
 * Saves files by writing a temporary one, syncing it and renaming it over the target, and offers
 * plain reading, testing and removal. A save that fails before the rename unlinks its temporary
 * file. One that succeeds also sweeps the folder for temporaries of the same target left by dead
 * processes, which it recognises by the process id in their names.
 */
#include "engine/core/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <vector>

namespace Engine {
namespace {

// A local static is built on first use, so the hook can be set during static initialisation too.
// It is empty until then.
std::function<void(const std::filesystem::path&)>& BeforeRenameHook() {
    static std::function<void(const std::filesystem::path&)> hook;
    return hook;
}

// Reads errno, so call it before close or unlink can overwrite the value.
Error ErrnoError(std::string_view what, const std::filesystem::path& path) {
    return Error{std::string(what) + " " + path.string() + ": " + std::strerror(errno)};
}

// Owns one descriptor; a negative one stands for a failed open and is never closed. Close gives
// the descriptor up even when it reports an error, so a second call, or the destructor, does
// nothing.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() { Close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return fd_; }
    int Close() {
        int rc = 0;
        if (fd_ >= 0) rc = ::close(fd_);
        fd_ = -1;
        return rc;
    }

private:
    int fd_;
};

std::string TemporaryPrefix(const std::filesystem::path& path) { return '.' + path.filename().string() + ".tmp"; }

// ".<file>.tmp<pid>.<n>": the writer's process id keeps concurrent writers' names apart.
std::string TemporaryName(const std::filesystem::path& path) {
    // Keeps names apart within the process, across threads too: process 4021 saving "a.json"
    // writes ".a.json.tmp4021.0", then ".a.json.tmp4021.1".
    static std::atomic<unsigned> counter{0};
    std::ostringstream name;
    name << TemporaryPrefix(path) << ::getpid() << '.' << counter++;
    return name.str();
}

bool AllDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// A writer killed before its rename leaves its temporary file behind, and nothing else would ever
// remove it. Only files of writers that no longer run are removed: a live one may be mid-write.
void RemoveAbandonedTemporaries(const std::filesystem::path& folder, const std::filesystem::path& path) {
    const std::string prefix = TemporaryPrefix(path);
    std::vector<std::filesystem::path> abandoned;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        // For ".a.json.tmp4021.7" the rest is "4021.7": the dot is at 4 and the process id is
        // 4021.
        const std::string_view rest = std::string_view(name).substr(prefix.size());
        const auto dot = rest.find('.');
        if (dot == std::string_view::npos || !AllDigits(rest.substr(0, dot)) || !AllDigits(rest.substr(dot + 1))) {
            continue;
        }
        pid_t pid = 0;
        // An id too large for pid_t fails to parse, 0 would address a whole process group in kill,
        // and our own id may belong to another thread's save.
        if (std::from_chars(rest.data(), rest.data() + dot, pid).ec != std::errc{} || pid <= 0 || pid == ::getpid()) {
            continue;
        }
        // Signal 0 only tests for existence. Just ESRCH proves the process gone; EPERM means it
        // runs under another user.
        if (::kill(pid, 0) == 0 || errno != ESRCH) continue;
        abandoned.push_back(entry.path());
    }
    // Removed after the walk, so the folder does not change under the iterator.
    for (const auto& file : abandoned) std::filesystem::remove(file, ec);
}

}  // namespace

Status Files::WriteAtomic(const std::filesystem::path& path, std::string_view bytes, unsigned mode) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // Same folder as the target, because a rename is atomic only within one file system.
    const std::filesystem::path temporary = folder / TemporaryName(path);

    // O_EXCL makes an existing file of that name an error instead of overwriting it.
    FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (fd.Get() < 0) return ErrnoError("cannot create", temporary);
    auto fail = [&](std::string_view what) {
        Error e = ErrnoError(what, temporary);
        fd.Close();
        ::unlink(temporary.c_str());
        return e;
    };
    ::fchmod(fd.Get(), mode);  // the umask must not widen or narrow what the caller asked for
    std::size_t written = 0;
    // One write may take only part: of 10 bytes it may accept 6, and the next call sends the 4
    // from offset 6. Empty input skips the loop and gives an empty file.
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd.Get(), bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail("cannot write");
        }
        written += static_cast<std::size_t>(n);
    }
    // Without this the rename could reach the disk before the data, and a crash would leave a
    // truncated file.
    if (::fsync(fd.Get()) != 0) return fail("cannot sync");
    // Some file systems report a failed write only at close, so this is checked before the old
    // file is replaced.
    if (fd.Close() != 0) {
        Error e = ErrnoError("cannot close", temporary);
        ::unlink(temporary.c_str());
        return e;
    }
    if (auto& hook = BeforeRenameHook()) hook(temporary);
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        Error e = ErrnoError("cannot replace", path);
        ::unlink(temporary.c_str());
        return e;
    }
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Makes the rename itself durable. The new content is already in place, so the outcome does
    // not affect the status.
    if (dir.Get() >= 0) ::fsync(dir.Get());
    RemoveAbandonedTemporaries(folder, path);
    return {};
}

Result<std::string> Files::Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Error{"cannot open " + path.string()};
    std::ostringstream out;
    // An empty file sets the fail bit on out, not on in, and so reads as an empty string.
    out << in.rdbuf();
    if (in.bad()) return Error{"cannot read " + path.string()};
    return out.str();
}

bool Files::Exists(const std::filesystem::path& path) {
    std::error_code ec;
    // Folders give false, and so does a path that cannot be examined.
    return std::filesystem::is_regular_file(path, ec);
}

Status Files::Remove(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    if (ec) return Error{"cannot remove " + path.string() + ": " + ec.message()};
    return {};
}

void Files::SetBeforeRenameHook(std::function<void(const std::filesystem::path&)> hook) {
    BeforeRenameHook() = std::move(hook);
}

}  // namespace Engine
