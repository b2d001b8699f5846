#include <windows.h>

#include "system_output.h"
#include "whole_append.h"
#include "wide_text.h"

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

// The system's own words for an error, without the full stop and line end.
std::string errorText(DWORD error) {
    std::string message = systemWords(error);
    while (!message.empty() && (message.back() == '.' || message.back() == ' ')) message.pop_back();
    return message.empty() ? "error " + std::to_string(error) : message;
}

AppendProblem systemProblem(DWORD error) { return {AppendProblem::Kind::System, errorText(error)}; }


// Other writers may open the file at the same time: each waits for the lock instead.
HANDLE openShared(const std::string& file, DWORD access) {
    return CreateFileW(wideFromUtf8(file).c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
}

// What stands at a name that could not be opened as a file, when it is something else.
std::optional<AppendProblem> whatStandsThere(const std::string& file) {
    const DWORD attributes = GetFileAttributesW(wideFromUtf8(file).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return std::nullopt;
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) return AppendProblem{AppendProblem::Kind::SymbolicLink, ""};
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return AppendProblem{AppendProblem::Kind::NotRegularFile, ""};
    return std::nullopt;
}

// Takes the exclusive lock on the whole file, waiting for another writer at most until the
// deadline.
std::optional<AppendProblem> lock(HANDLE handle, Clock::time_point deadline) {
    for (;;) {
        OVERLAPPED whole{};
        if (LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &whole))
            return std::nullopt;
        const DWORD error = GetLastError();
        if (error != ERROR_LOCK_VIOLATION && error != ERROR_IO_PENDING) return systemProblem(error);
        if (Clock::now() >= deadline) return AppendProblem{AppendProblem::Kind::Locked, ""};
        Sleep(10);
    }
}

FileEnd endOf(HANDLE handle, LONGLONG size, bool readable) {
    if (size == 0) return FileEnd::Empty;
    LARGE_INTEGER at{};
    at.QuadPart = size - 1;
    char last = 0;
    DWORD got = 0;
    if (!readable || !SetFilePointerEx(handle, at, nullptr, FILE_BEGIN) || !ReadFile(handle, &last, 1, &got, nullptr) ||
        got != 1)
        return FileEnd::Unknown;
    if (last == '\n') return FileEnd::LineEnd;
    if (last == '\r') return FileEnd::CarriageReturn;
    return FileEnd::Text;
}

// The file's first bytes, as many as the earlier header has; nothing when they cannot be read.
std::optional<std::string> startOf(HANDLE handle, const EarlierForm& earlier, bool readable) {
    if (!readable) return std::nullopt;
    std::string start(earlier.header.size(), '\0');
    const LARGE_INTEGER begin{};
    DWORD got = 0;
    if (!SetFilePointerEx(handle, begin, nullptr, FILE_BEGIN) ||
        !ReadFile(handle, start.data(), static_cast<DWORD>(start.size()), &got, nullptr))
        return std::nullopt;
    start.resize(got);
    return start;
}

std::optional<AppendProblem> appendLocked(HANDLE handle, std::string_view record, const AppendRules& rules,
                                          const EarlierForm& earlier, bool readable) {
    if (auto problem = lock(handle, Clock::now() + rules.lockPatience)) return problem;
    // The length is read under the lock: no other writer is half way through its record.
    LARGE_INTEGER size{};
    std::optional<AppendProblem> problem;
    if (!GetFileSizeEx(handle, &size)) {
        problem = systemProblem(GetLastError());
    } else {
        std::optional<std::string> start;
        if (!earlier.header.empty() && size.QuadPart > 0) start = startOf(handle, earlier, readable);
        const std::string_view chosen = recordForStart(start, size.QuadPart == 0, record, earlier);
        const std::string bytes = appendedBytes(endOf(handle, size.QuadPart, readable), rules.header, chosen);
        const LARGE_INTEGER none{};
        if (!SetFilePointerEx(handle, none, nullptr, FILE_END) || !platform::writeAll(handle, bytes)) {
            problem = systemProblem(GetLastError());
            problem->partLeft = !SetFilePointerEx(handle, size, nullptr, FILE_BEGIN) || !SetEndOfFile(handle);
        }
    }
    OVERLAPPED whole{};
    UnlockFileEx(handle, 0, MAXDWORD, MAXDWORD, &whole);
    return problem;
}

// Separators made backslashes, runs of them one (but the two that begin a network path).
std::string collapsed(const std::string& path) {
    std::string out;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const char c = path[i] == '/' ? '\\' : path[i];
        if (c == '\\' && !out.empty() && out.back() == '\\' && i > 1) continue;
        out += c;
    }
    return out;
}

}  // namespace

std::optional<AppendProblem> appendWhole(const std::string& file, std::string_view record, const AppendRules& rules,
                                         const EarlierForm& earlier) {
    bool readable = true;
    HANDLE handle = openShared(file, GENERIC_READ | GENERIC_WRITE);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        // A folder cannot be opened as a file at all; the system says only "Access denied".
        if (auto problem = whatStandsThere(file)) return problem;
        if (error != ERROR_ACCESS_DENIED) return systemProblem(error);
        readable = false;
        handle = openShared(file, GENERIC_WRITE);
        if (handle == INVALID_HANDLE_VALUE) return systemProblem(GetLastError());
    }
    BY_HANDLE_FILE_INFORMATION information{};
    std::optional<AppendProblem> problem;
    if (!GetFileInformationByHandle(handle, &information)) {
        problem = systemProblem(GetLastError());
    } else if (information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        problem = AppendProblem{AppendProblem::Kind::SymbolicLink, ""};
    } else if (GetFileType(handle) != FILE_TYPE_DISK || (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        problem = AppendProblem{AppendProblem::Kind::NotRegularFile, ""};
    } else {
        problem = appendLocked(handle, record, rules, earlier, readable);
    }
    if (!CloseHandle(handle) && !problem) problem = systemProblem(GetLastError());
    return problem;
}

std::string pathIn(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    const char last = folder.back();
    if (last == '\\' || last == '/' || last == ':') return collapsed(folder + name);
    return collapsed(folder + "\\" + name);
}

std::string fullPath(const std::string& path) {
    wchar_t full[MAX_PATH];
    const DWORD length = GetFullPathNameW(wideFromUtf8(path).c_str(), MAX_PATH, full, nullptr);
    return collapsed(length > 0 && length < MAX_PATH ? utf8FromWide(std::wstring_view(full, length)) : path);
}

bool sameFile(const std::string& first, const std::string& second) {
    // The file's identity: its volume and its index there, which a folder has too.
    const auto identity = [](const std::string& path, BY_HANDLE_FILE_INFORMATION& information) {
        const HANDLE handle = CreateFileW(wideFromUtf8(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                          nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (handle == INVALID_HANDLE_VALUE) return false;
        const bool known = GetFileInformationByHandle(handle, &information) != FALSE;
        CloseHandle(handle);
        return known;
    };
    BY_HANDLE_FILE_INFORMATION one{}, other{};
    return identity(first, one) && identity(second, other) && one.dwVolumeSerialNumber == other.dwVolumeSerialNumber &&
           one.nFileIndexHigh == other.nFileIndexHigh && one.nFileIndexLow == other.nFileIndexLow;
}

}  // namespace platform
