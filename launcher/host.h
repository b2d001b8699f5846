#pragma once

#include <string>

#include "launcher_flow.h"
#include "run_command.h"
#include "system_output.h"

namespace launcher {

// What the launcher takes from the system it runs on: the part that is the same everywhere
// is in host.cpp, on the platform library; the rest each platform's launcher_host.cpp
// (posix/, windows/) implements.

// The launcher's own environment, entries in their order.
Environment processEnvironment();

// A sink that writes every text it is given to the output at once, in one piece, so that
// nothing is still held back when a child process starts.
OutputSink outputSink(platform::Output output);

// The screen: standard output, each piece written at once.
OutputSink screenOutput();

// Standard error, each piece written at once.
OutputSink errorOutput();

// How the screen shows the wait message, by the section programs' rule (platform's
// screenOutput): with colours on a terminal (or console) unless NO_COLOR is set and not
// empty; plain text with the system's text line end where no escape sequence is written.
ScreenForm screenForm();

// How the system writes its paths and names its interpreter.
extern const PathSyntax hostPaths;

// Makes the drive of the letter the current one; a system without drives does nothing.
void selectDrive(char letter);

// True when the file of that full name is there and may be started by this process: on
// Linux a regular file it may execute, on Windows a file that is not a directory. Nothing
// is started to find out.
bool mayStartFile(const std::string& program);

// Starts the requested program as a child process from exactly its full name (no search),
// with its name and the request's arguments, the request's environment and the current
// directory, and waits for it to end. While it runs, the terminal's interrupt and quit keys
// reach the child alone. False when the program could not be executed; its exit status is
// not used.
bool startProcess(const StartRequest& request);

}  // namespace launcher
