#include <windows.h>

#include <string>

#include "account.h"

namespace platform {

namespace {

std::string utf8From(const wchar_t* text, int length) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
    if (size > 0) WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), size, nullptr, nullptr);
    return out;
}

std::wstring wideFrom(const std::string& text) {
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(size > 0 ? size : 0), L'\0');
    if (size > 0) MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size);
    return out;
}

}  // namespace

std::string accountName() {
    wchar_t name[257] = L"";
    DWORD size = 257;
    if (!GetUserNameW(name, &size) || size == 0) return "";
    return utf8From(name, static_cast<int>(size - 1));
}

std::string hostName() {
    wchar_t name[MAX_COMPUTERNAME_LENGTH + 1] = L"";
    DWORD size = MAX_COMPUTERNAME_LENGTH + 1;
    if (!GetComputerNameW(name, &size)) return "";
    return utf8From(name, static_cast<int>(size));
}

std::string stateFolder() {
    wchar_t folder[MAX_PATH] = L"";
    const DWORD length = GetEnvironmentVariableW(L"LOCALAPPDATA", folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return "";
    return utf8From(folder, static_cast<int>(length));
}

void makeOwnFolders(const std::string& folder) {
    // Each folder from the drive's down; one that exists stays as it is.
    const std::wstring wide = wideFrom(folder);
    for (std::size_t end = wide.find_first_of(L"\\/", 3);; end = wide.find_first_of(L"\\/", end + 1)) {
        CreateDirectoryW(wide.substr(0, end).c_str(), nullptr);
        if (end == std::wstring::npos) return;
    }
}

}  // namespace platform
