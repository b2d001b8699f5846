#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "emulated_screen.h"
#include "pty_session.h"

namespace e2e {

// How long any wait may take before the test fails.
inline constexpr std::chrono::milliseconds waitDeadline{10000};

// A program in a terminal window as a student uses it: lines typed and ended with Enter,
// the screen read back from a terminal emulator that erases in its default colours (the
// harder case for a coloured program). Every wait has a deadline; a wait that runs out
// throws std::runtime_error with the screen as it stands in the message.
class StudentTerminal {
public:
    // Starts the program in a pseudo-terminal of the launch's size.
    explicit StudentTerminal(const Launch& launch);

    // Types the text and presses Enter.
    void enter(std::string_view text);
    // Presses the launch's end-of-input keys on an empty line (Ctrl-D; Ctrl-Z and Enter on
    // Windows): the keyboard input ends.
    void endInput();
    // Presses the keys as they are, without Enter (Ctrl-C is "\x03").
    void press(std::string_view keys);

    // Waits until the condition holds on the screen and the output has stopped.
    void waitUntil(const std::function<bool(const EmulatedScreen&)>& holds, const std::string& what,
                   std::chrono::milliseconds deadline = waitDeadline);
    // Waits until the program waits for an entry: something was printed since the last
    // keys, the read marker "? " stands just before the cursor and the output has stopped.
    void waitForEntry(std::chrono::milliseconds deadline = waitDeadline);
    // Waits until the screen shows anything; false when the program ended with the screen
    // still blank.
    bool waitForFirstOutput(std::chrono::milliseconds deadline = waitDeadline);
    // Waits until the program has ended and all it printed is on the screen; returns its
    // exit status.
    int waitForExit(std::chrono::milliseconds deadline = waitDeadline);

    // How the program ended, for messages: its exit status and the last bytes it sent.
    std::string howItEnded();

    // Sends the signal to the program, as another process (or a closed window) would.
    void sendSignal(int signal) { session_.sendSignal(signal); }

    // The screen as the student sees it now.
    const EmulatedScreen& screen() const { return screen_; }
    // Every byte the terminal received so far, the terminal's own echo included.
    const std::string& transcript() const { return transcript_; }

private:
    // Reads what the program printed within the timeout onto the screen; true when
    // anything came.
    bool pump(int timeoutMilliseconds);
    // How long the output must pause to be taken as finished, in milliseconds.
    int pause() const;
    [[noreturn]] void timedOut(const std::string& what, std::chrono::milliseconds deadline) const;

    PtySession session_;
    std::string endOfInputKeys_;
    std::chrono::milliseconds extraWait_;
    EmulatedScreen screen_;
    std::string transcript_;
    bool printedSinceKeys_ = true;
};

// True when the read marker "? " stands just before the cursor.
bool cursorAfterReadMarker(const EmulatedScreen& screen);

}  // namespace e2e
