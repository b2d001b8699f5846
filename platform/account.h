#pragma once

#include <string>

namespace platform {

// A variable of the process's environment as UTF-8, empty when it is unset: on Windows read
// in wide characters, as through getenv a folder named beyond the ANSI code page would lose
// its letters.
std::string environmentVariable(const char* name);

// The login name of the account that runs the process (its user name on Windows). On POSIX
// the user's number when the system knows no name for it; empty when nothing is known.
std::string accountName();

// The name of the computer the process runs on; empty when none is known.
std::string hostName();

// The account's own folder for state that a program keeps from one run to the next:
// XDG_STATE_HOME when it names a full path, else ~/.local/state; on Windows %LOCALAPPDATA%.
// Empty when none is known.
std::string stateFolder();

// Makes the folder and each missing folder above it, each for the account alone. What it
// cannot make, writing a file there reports.
void makeOwnFolders(const std::string& folder);

}  // namespace platform
