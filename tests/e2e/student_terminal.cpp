#include "student_terminal.h"

#include <poll.h>

#include <cstdio>
#include <optional>
#include <stdexcept>

namespace e2e {

namespace {

using Clock = std::chrono::steady_clock;

// Output that has paused this long is taken as finished: each screen is written in one
// piece before the program reads, so a pause means the program is waiting for a key. Once
// the program is seen to wait in a read of its terminal, all it wrote is on its way, and a
// short pause is enough for the system to bring the last of it; where that cannot be seen
// (a program under wine), the pause is longer.
constexpr int quietMilliseconds = 40;
constexpr int settleMilliseconds = 5;

}  // namespace

bool cursorAfterReadMarker(const EmulatedScreen& screen) {
    const Position at = screen.cursor();
    // The marker fills the two cells left of the cursor, so column 3 is the first where it fits,
    // with "?" in column 1 and the blank in column 2.
    if (at.column < 3) return false;
    return screen.cell(at.row, at.column - 2).character == '?' &&
           screen.cell(at.row, at.column - 1).character == ' ';
}

StudentTerminal::StudentTerminal(const Launch& launch)
    : session_(launch),
      endOfInputKeys_(launch.endOfInputKeys),
      extraWait_(launch.extraWait),
      screen_(launch.rows, launch.columns) {}

void StudentTerminal::enter(std::string_view text) {
    // Cleared before typing, because the old "? " may still stand before the cursor and would end
    // the next waitForEntry at once.
    printedSinceKeys_ = false;
    session_.type(std::string(text) + "\r");
}

void StudentTerminal::endInput() {
    printedSinceKeys_ = false;
    session_.type(endOfInputKeys_);
}

void StudentTerminal::press(std::string_view keys) {
    printedSinceKeys_ = false;
    session_.type(keys);
}

int StudentTerminal::pause() const { return session_.waitsForKeys() ? settleMilliseconds : quietMilliseconds; }

bool StudentTerminal::pump(int timeoutMilliseconds) {
    const std::string bytes = session_.read(timeoutMilliseconds);
    if (bytes.empty()) return false;
    screen_.feed(bytes);
    transcript_ += bytes;
    printedSinceKeys_ = true;
    return true;
}

void StudentTerminal::timedOut(const std::string& what, std::chrono::milliseconds deadline) const {
    throw std::runtime_error("waited " + std::to_string(deadline.count()) + " ms for " + what +
                             " in vain; the screen shows:\n" + screen_.dump());
}

void StudentTerminal::waitUntil(const std::function<bool(const EmulatedScreen&)>& holds,
                                const std::string& what, std::chrono::milliseconds deadline) {
    deadline += extraWait_;
    const auto end = Clock::now() + deadline;
    for (;;) {
        if (Clock::now() >= end) timedOut(what, deadline);
        if (pump(pause())) continue;
        if (holds(screen_)) return;
        if (session_.closed())
            throw std::runtime_error("the program ended (" + howItEnded() + ") while waiting for " + what +
                                     "; the screen shows:\n" + screen_.dump());
    }
}

bool StudentTerminal::waitForFirstOutput(std::chrono::milliseconds deadline) {
    deadline += extraWait_;
    const auto end = Clock::now() + deadline;
    while (Clock::now() < end) {
        if (pump(pause())) continue;
        if (!isEmpty(screen_)) return true;
        if (session_.closed()) return false;
    }
    return true;  // the test's own wait says what the screen lacks
}

std::string StudentTerminal::howItEnded() {
    std::optional<int> status = session_.exitStatus();
    // The exit status can lag behind the end of the output, so it is asked for again up to 50
    // times, 10 ms apart, about half a second in all.
    for (int i = 0; !status && i < 50; ++i) {
        ::poll(nullptr, 0, 10);
        status = session_.exitStatus();
    }
    // Keeps the last 200 bytes: a transcript of 250 starts at 50, a shorter one is taken whole.
    std::string last = transcript_.substr(transcript_.size() > 200 ? transcript_.size() - 200 : 0);
    std::string shown;
    for (unsigned char c : last) {
        if (c >= 0x20 && c < 0x7f) {
            shown += static_cast<char>(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            shown += escaped;
        }
    }
    return (status ? "exit status " + std::to_string(*status) : std::string("still unreaped")) + ", its last " +
           std::to_string(last.size()) + " bytes \"" + shown + "\"";
}

void StudentTerminal::waitForEntry(std::chrono::milliseconds deadline) {
    waitUntil([this](const EmulatedScreen& screen) { return printedSinceKeys_ && cursorAfterReadMarker(screen); },
              "the program to wait for an entry", deadline);
}

int StudentTerminal::waitForExit(std::chrono::milliseconds deadline) {
    deadline += extraWait_;
    const auto end = Clock::now() + deadline;
    for (;;) {
        if (Clock::now() >= end) timedOut("the program to end", deadline);
        // Output is read until the session closes and only then is the status asked for, so the
        // last screen is complete when this returns.
        if (!session_.closed()) {
            pump(20);
            continue;
        }
        if (const auto status = session_.exitStatus()) return *status;
        ::poll(nullptr, 0, 5);
    }
}

}  // namespace e2e
