/*
 * Asks Windows for environment variables, the account and computer names and the local data
 * folder, and creates folder paths. Text crosses between UTF-8 and the wide calls here, and a
 * failed query comes back as an empty string.
 */
#include <windows.h>

#include <string>

#include "account.h"
#include "wide_text.h"

namespace platform {

std::string environmentVariable(const char* name) {
    const std::wstring wideName = wideFromUtf8(name);
    const DWORD size = GetEnvironmentVariableW(wideName.c_str(), nullptr, 0);
    if (size == 0) return {};
    std::wstring value(size, L'\0');
    const DWORD length = GetEnvironmentVariableW(wideName.c_str(), value.data(), size);
    // The first call counted the terminating zero, this one does not. A value that grew in between
    // no longer fits and gives empty text.
    value.resize(length < size ? length : 0);
    return utf8FromWide(value);
}

std::string accountName() {
    wchar_t name[257] = L"";
    DWORD size = 257;
    if (!GetUserNameW(name, &size) || size == 0) return "";
    // GetUserNameW counts the terminating zero in the size; GetComputerNameW below does not.
    return utf8FromWide(std::wstring_view(name, size - 1));
}

std::string hostName() {
    wchar_t name[MAX_COMPUTERNAME_LENGTH + 1] = L"";
    DWORD size = MAX_COMPUTERNAME_LENGTH + 1;
    if (!GetComputerNameW(name, &size)) return "";
    return utf8FromWide(std::wstring_view(name, size));
}

std::string stateFolder() {
    wchar_t folder[MAX_PATH] = L"";
    const DWORD length = GetEnvironmentVariableW(L"LOCALAPPDATA", folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return "";
    return utf8FromWide(std::wstring_view(folder, length));
}

void makeOwnFolders(const std::string& folder) {
    // Each folder from the drive's down; one that exists stays as it is.
    const std::wstring wide = wideFromUtf8(folder);
    // Starts past a drive's "C:\": for C:\a\b it creates C:\a, then C:\a\b when no separator is
    // left. Failures are not reported.
    for (std::size_t end = wide.find_first_of(L"\\/", 3);; end = wide.find_first_of(L"\\/", end + 1)) {
        CreateDirectoryW(wide.substr(0, end).c_str(), nullptr);
        if (end == std::wstring::npos) return;
    }
}

}  // namespace platform
