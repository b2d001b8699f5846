#pragma once

#include <cstddef>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "output_step.h"
#include "system_output.h"
#include "terminal.h"

namespace quiz {

// How a console shows what TextScreen gives it.
struct ConsoleForm {
    std::string_view lineEnd = "\r\n";  // what ends a row
    bool clears = true;    // false for a transcript (a file or pipe): a clear is a separator line
    bool colours = true;   // false when no colour is to be set (NO_COLOR, a transcript)
};

// How much of a typed line the console showed by itself.
enum class Echo {
    None,         // nothing (the line came from a file or pipe): the screen shows it
    Text,         // the text, but the cursor stayed on its row (a last line without Enter)
    TextAndLine,  // the text and the Enter: the cursor is at column 1 of the next row
};

// One line read from the keyboard.
struct TypedLine {
    std::string text;         // without its line end
    Echo echo = Echo::None;   // what the console showed of it
    bool cut = false;         // longer than the longest entry kept: text holds its first bytes
};

// What a platform's console does beneath TextScreen: it takes text as the screen lays it
// out, clears, sets colours and reads typed lines. Everything else (rows, wrapping, zones,
// the read marker, the form of a clear in a transcript, the echo of a line the console did
// not show) is the screen's.
class ConsolePlatform {
public:
    virtual ~ConsolePlatform() = default;

    // How this console shows text; the same for its whole life.
    virtual ConsoleForm form() const = 0;
    // Text that fits the current row, or a line end of the form.
    virtual void write(std::string_view bytes) = 0;
    // Blanks every cell in the current background colour and homes the cursor; only asked
    // of a console whose form clears.
    virtual void clear() = 0;
    // Later text and clears in these colours; only asked of a console whose form has colours.
    virtual void setColours(ScreenColours colours) = 0;
    // Shows everything written so far, then reads one typed line; nothing when the input
    // has ended.
    virtual std::optional<TypedLine> readLine() = 0;
    // The local date and time for the date and time lines: the system clock's.
    virtual std::tm now() const;
};

// A console that gathers what is written and sends it in one piece before each read (and
// whenever the console must act on what came before), so that each screen appears whole.
class GatheringConsole : public ConsolePlatform {
public:
    GatheringConsole() = default;
    GatheringConsole(const GatheringConsole&) = delete;
    GatheringConsole& operator=(const GatheringConsole&) = delete;

    void write(std::string_view bytes) final { gathered_ += bytes; }
    // Sends everything gathered so far.
    void flush();

protected:
    // Hands the bytes to the console itself.
    virtual void send(std::string_view bytes) = 0;

private:
    std::string gathered_;
};

// Reading the keyboard: lines taken out of the pieces a read brings.

// Where the first line end stands in the bytes, or std::string_view::npos: the console's
// rule of what ends a typed line.
using LineEndSearch = std::function<std::size_t(std::string_view bytes)>;

// One line handed out by a LineGatherer.
struct GatheredLine {
    std::string text;  // without its line end
    char end = '\0';   // the byte that ended it; none for the rest after the input ended
    bool cut = false;  // the line was longer than the longest kept: text holds its first bytes
};

// The bytes read from the keyboard input and not yet handed out, taken out one line at a
// time. Each byte is searched for a line end once and moved at most once before its line is
// handed out, so that a line costs what its length does, however it arrives. A line keeps at
// most its first `longestLine` bytes: the rest of it is dropped as it comes, so that an
// endless line takes no more memory than that.
class LineGatherer {
public:
    LineGatherer(LineEndSearch findLineEnd, std::size_t longestLine);

    // Adds the bytes just read.
    void add(std::string_view bytes);
    // The first line whose end has been read; nothing while none has.
    std::optional<GatheredLine> takeLine();
    // Everything left (a last line without its end), once the input has ended; nothing
    // when no byte is left.
    std::optional<GatheredLine> takeRest();

private:
    // Cuts the line that begins at first_, which has no end yet, to the longest kept.
    void cutLongLine();

    LineEndSearch findLineEnd_;
    std::size_t longestLine_;
    std::string bytes_;
    std::size_t first_ = 0;     // where the unread bytes begin in bytes_
    std::size_t searched_ = 0;  // from first_ up to here there is no line end
    bool cut_ = false;          // the line at first_ was cut: what comes up to its end is dropped
};

// The longest line kept as an entry: of a longer one (an endless /dev/zero, a file of one
// line of gigabytes) only its first bytes are kept, and the rest is read and dropped.
inline constexpr std::size_t longestEntry = 64 * 1024 * 1024;

// What the keyboard (or a file in its place) sent, in the pieces a read brings, taken one
// line at a time: a line ends at a line feed, a carriage return before it belongs to the
// line end, and a last line without one still counts once the input has ended. A line
// costs what its length does, however many pieces bring it, and keeps at most its first
// `longestLine` bytes.
class TypedInput {
public:
    // One line taken.
    struct Line {
        std::string text;   // without its line end
        bool ended = true;  // it had a line end of its own
        bool cut = false;   // it was longer than the longest kept: text holds its first bytes
    };

    explicit TypedInput(std::size_t longestLine = longestEntry);

    // Takes a piece that was read.
    void add(std::string_view bytes) { unread_.add(bytes); }
    // No more will come.
    void end() { ended_ = true; }
    // Whether a line can be taken, or the input has ended: no more need be read.
    bool ready();
    // The next line; nothing once the input has ended and every line was taken.
    std::optional<Line> take();

private:
    LineGatherer unread_;
    std::optional<GatheredLine> next_;  // a whole line found by ready, not yet taken
    bool ended_ = false;
};

// The ECMA-48 sequences of a console that is a terminal (Linux, a terminal in a page).

// Cursor home, then erase the whole display.
inline constexpr std::string_view eraseDisplay = "\x1b[H\x1b[2J";

// The SGR sequence for a foreground and background of the PC text palette.
std::string colourSequence(ScreenColours colours);

// The area painted with blanks at most: more than a desk screen shows at a readable font.
inline constexpr int paintedRowsAtMost = 150;
inline constexpr int paintedColumnsAtMost = 400;

// Blanks written over the cells of a terminal of the given size, then the cursor home: some
// terminals erase in their default colours rather than the current background. Only the top
// left paintedRowsAtMost by paintedColumnsAtMost cells are painted, so that a window of any
// size costs at most that much; a terminal that erases in the background has painted the
// rest already.
std::string paintedBlanks(int rows, int columns);

// The console of the system the program runs on (posix/console.cpp, windows/console.cpp),
// on the process's keyboard input and screen. On POSIX: ECMA-48 sequences (or plain text,
// with line feeds) on an output descriptor, lines read from an input descriptor with the
// terminal's own line editing. On Windows: text written through the console's own output,
// the PC colours as the console's character attributes, a clear that fills every cell of
// the screen buffer in the current colours, lines read with the console's own line editing,
// and Ctrl-Z ending the input; when the output is no console (a file or a pipe), plain text
// with CR LF line ends. From its start on, a terminating signal (on Windows a console event)
// hands the terminal back as the console's end does.
class SystemConsole : public GatheringConsole {
public:
    // Reads from `input` and writes to `output` in the given way; neither is closed.
    SystemConsole(platform::Input input, platform::Output output, platform::ScreenOutput style);
    // Writes out what is still gathered, then hands the terminal back: what was painted
    // stays, but the shell that follows gets its own colours (on POSIX with Full output the
    // default attributes, on Windows the console's attributes of the start).
    ~SystemConsole() override;

    ConsoleForm form() const override;
    void clear() override;
    void setColours(ScreenColours colours) override;
    std::optional<TypedLine> readLine() override;

private:
    void send(std::string_view bytes) override;
    // Reads more of the input into typed_, or ends it there.
    void readMore();

    platform::Input input_;
    platform::Output output_;
    platform::ScreenOutput style_;
    bool terminalInput_;  // the input is the terminal (or console), which shows what is typed
    TypedInput typed_;
#ifdef _WIN32
    platform::HandBack handBack_;  // the console's attributes of the start
#else
    bool coloured_ = false;  // colours were set: a clear paints every cell besides erasing
#endif
};

}  // namespace quiz
