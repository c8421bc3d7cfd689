#include "engine/core/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>

namespace Engine {
namespace {

std::function<void(const std::filesystem::path&)>& BeforeRenameHook() {
    static std::function<void(const std::filesystem::path&)> hook;
    return hook;
}

Error ErrnoError(std::string_view what, const std::filesystem::path& path) {
    return Error{std::string(what) + " " + path.string() + ": " + std::strerror(errno)};
}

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

std::string TemporaryName(const std::filesystem::path& path) {
    static std::atomic<unsigned> counter{0};
    std::ostringstream name;
    name << '.' << path.filename().string() << ".tmp" << ::getpid() << '.' << counter++;
    return name.str();
}

}  // namespace

Status Files::WriteAtomic(const std::filesystem::path& path, std::string_view bytes, unsigned mode) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path temporary = folder / TemporaryName(path);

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
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd.Get(), bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail("cannot write");
        }
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(fd.Get()) != 0) return fail("cannot sync");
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
    if (dir.Get() >= 0) ::fsync(dir.Get());
    return {};
}

Result<std::string> Files::Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Error{"cannot open " + path.string()};
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad()) return Error{"cannot read " + path.string()};
    return out.str();
}

bool Files::Exists(const std::filesystem::path& path) {
    std::error_code ec;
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
