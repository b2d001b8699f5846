#pragma once

#include <optional>
#include <string_view>

#include "system_output.h"

namespace platform {

// The terminal (on Windows the console) a program shows its screen on: whether it writes
// escape sequences and colours there, and how it gives the terminal back the attributes the
// shell expects on every way out. The section programs and the launcher follow the same
// rules.

// The sequence that hands a terminal back its default attributes.
inline constexpr std::string_view defaultAttributes = "\x1b[0m";

// What a program writes to its screen besides plain text.
enum class ScreenOutput {
    PlainText,  // no escape sequences at all: a file, a pipe, or a terminal TERM does not name
    NoColour,   // clears and cursor moves, but no colour and no attribute reset
    Full,       // clears, cursor moves and colours; the default attributes are handed back
};

// Whether TERM tells what the terminal is (POSIX), so that a terminal it does not name gets
// plain text; a Windows console needs no TERM.
extern const bool termNamesTheTerminal;

// The screen output for an output that is a terminal (or console) or not, given the values
// of TERM and NO_COLOR (null when unset): PlainText for no terminal, and where TERM names the
// terminal for a TERM that is unset, empty or "dumb"; else NoColour when NO_COLOR is set and
// not empty; else Full.
ScreenOutput screenOutputFor(bool isTerminal, const char* term, const char* noColour);
// The screen output for this process's standard output and environment.
ScreenOutput screenOutput();

// What gives a terminal or console back the attributes the shell expects.
struct HandBack {
    Output output{};                // the terminal or console
    std::string_view sequence;      // written to it: the default attributes; must outlive the program
    std::optional<unsigned short> consoleAttributes;  // Windows: the console's character attributes to set
};

// Hands the terminal back now, as the program's own way out does.
void handBack(const HandBack& handBack);

// From now on every signal whose default action ends the program (hang-up, interrupt,
// quit, termination, the user, timer and limit signals, a broken pipe, ...; on Windows:
// Ctrl-C, Ctrl-Break or the closing of the console window) first ends a child's process
// group that is to be ended, hands the terminal back and then ends the program as that
// signal would have (on Windows, Ctrl-C and Ctrl-Break with the
// status of a program ended by Ctrl-C). A stop from the terminal (Ctrl-Z, SIGTSTP) hands
// the terminal back before the program stops, and writes the resume sequence once it goes
// on in the foreground. A signal that was ignored at the start stays ignored.
void handBackOnSignals(const HandBack& handBack);

#ifdef _WIN32
// What happens at a console event (CTRL_C_EVENT, CTRL_BREAK_EVENT, CTRL_CLOSE_EVENT, ...) once
// handBackOnSignals is in force: the console's handler, on a thread of its own, calls it.
// Returns only for an event that the system then ends the program by, with FALSE. Callable
// directly, for the tests: wine cannot send every console event.
int onConsoleEvent(unsigned long event);
#else
// What is written to the terminal when the program goes on after a stop: the sequence that
// sets the program's colours again (at most 32 bytes are kept). Empty at the start.
void setResumeSequence(std::string_view sequence);
#endif

}  // namespace platform
