#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "system_output.h"
#include "whole_append.h"

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

AppendProblem systemProblem(int error) { return {AppendProblem::Kind::System, std::strerror(error)}; }

// True when the folder that holds the file has the set-group-ID bit.
bool inGroupFolder(const std::string& file) {
    const std::size_t slash = file.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : file.substr(0, slash);
    struct stat status {};
    return ::stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && (status.st_mode & S_ISGID) != 0;
}

// Never blocking: a FIFO or device opens at once (or fails) and is then refused. Read
// access is for the beginning and the last byte of what the file holds; a file the user
// may not read is opened for appending alone. In a group's folder a new file is made with
// the group's read and write bits whatever the umask: set after the making, they would
// leave a moment in which another account of the group could not open the file. The umask
// is the process's, and the programs that append have one thread.
int openForAppending(const std::string& file, unsigned mode, bool& readable) {
    constexpr int flags = O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    const bool shared = inGroupFolder(file);
    const mode_t mask = shared ? ::umask(0) : 0;
    const auto newMode = static_cast<mode_t>(shared ? (mode & ~mask) | S_IRGRP | S_IWGRP : mode);
    readable = true;
    int fd = ::open(file.c_str(), O_RDWR | flags, newMode);
    if (fd < 0 && errno == EACCES) {
        readable = false;
        fd = ::open(file.c_str(), O_WRONLY | flags, newMode);
    }
    if (shared) {
        const int error = errno;
        ::umask(mask);
        errno = error;
    }
    return fd;
}

// The file's first bytes, as many as the earlier header has; nothing when they cannot be read.
std::optional<std::string> startOf(int fd, const EarlierForm& earlier, bool readable) {
    if (!readable) return std::nullopt;
    std::string start(earlier.header.size(), '\0');
    const ssize_t got = ::pread(fd, start.data(), start.size(), 0);
    if (got < 0) return std::nullopt;
    start.resize(static_cast<std::size_t>(got));
    return start;
}

// Takes the exclusive lock, waiting for another writer at most until the deadline.
std::optional<AppendProblem> lock(int fd, Clock::time_point deadline) {
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return std::nullopt;
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) return systemProblem(errno);
        if (Clock::now() >= deadline) return AppendProblem{AppendProblem::Kind::Locked, ""};
        const timespec nap{0, 10'000'000};
        ::nanosleep(&nap, nullptr);
    }
}

FileEnd endOf(int fd, off_t size, bool readable) {
    if (size == 0) return FileEnd::Empty;
    char last = 0;
    if (!readable || ::pread(fd, &last, 1, size - 1) != 1) return FileEnd::Unknown;
    if (last == '\n') return FileEnd::LineEnd;
    if (last == '\r') return FileEnd::CarriageReturn;
    return FileEnd::Text;
}

// Runs of slashes made one.
std::string collapsed(const std::string& path) {
    std::string out;
    for (const char c : path)
        if (c != '/' || out.empty() || out.back() != '/') out += c;
    return out;
}

std::optional<AppendProblem> appendLocked(int fd, std::string_view record, const AppendRules& rules,
                                          const EarlierForm& earlier, bool readable) {
    if (auto problem = lock(fd, Clock::now() + rules.lockPatience)) return problem;
    // The length is read under the lock: no other writer is half way through its record.
    struct stat status {};
    if (::fstat(fd, &status) != 0) return systemProblem(errno);
    std::optional<std::string> start;
    if (!earlier.header.empty() && status.st_size > 0) start = startOf(fd, earlier, readable);
    const std::string_view chosen = recordForStart(start, status.st_size == 0, record, earlier);
    const std::string bytes = appendedBytes(endOf(fd, status.st_size, readable), rules.header, chosen);
    // A write past a file size limit (limits.conf, a quota) also sends SIGXFSZ, whose default
    // action ends the program in the middle of the record; ignored meanwhile, the write
    // fails with EFBIG as on a full disk, and the record is cut off again.
    struct sigaction ignore {}, before {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, &before);
    const bool written = platform::writeAll(fd, bytes);
    const int error = errno;
    ::sigaction(SIGXFSZ, &before, nullptr);
    if (written) return std::nullopt;
    AppendProblem problem = systemProblem(error);
    problem.partLeft = ::ftruncate(fd, status.st_size) != 0;
    return problem;
}

}  // namespace

std::optional<AppendProblem> appendWhole(const std::string& file, std::string_view record, const AppendRules& rules,
                                         const EarlierForm& earlier) {
    bool readable = true;
    const int fd = openForAppending(file, rules.newFileMode, readable);
    if (fd < 0) {
        if (errno == ELOOP) return AppendProblem{AppendProblem::Kind::SymbolicLink, ""};
        if (errno == ENXIO || errno == EISDIR) return AppendProblem{AppendProblem::Kind::NotRegularFile, ""};
        return systemProblem(errno);
    }
    struct stat status {};
    std::optional<AppendProblem> problem;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        problem = AppendProblem{AppendProblem::Kind::NotRegularFile, ""};
    else
        problem = appendLocked(fd, record, rules, earlier, readable);
    // A file system that reports a failed write only at the close: the record is not kept.
    if (::close(fd) != 0 && !problem) problem = systemProblem(errno);
    return problem;
}

std::string pathIn(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    return collapsed(folder + "/" + name);
}

std::string fullPath(const std::string& path) {
    if (path.starts_with('/')) return collapsed(path);
    char* folder = ::getcwd(nullptr, 0);
    if (folder == nullptr) return collapsed(path);
    std::string full = std::string(folder) + "/" + path;
    std::free(folder);
    return collapsed(full);
}

bool sameFile(const std::string& first, const std::string& second) {
    struct stat one {}, other {};
    return ::stat(first.c_str(), &one) == 0 && ::stat(second.c_str(), &other) == 0 && one.st_dev == other.st_dev &&
           one.st_ino == other.st_ino;
}

}  // namespace platform
