#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace quiz {

// The sixteen colours of the PC text palette, by their palette numbers.
enum class PcColour : std::uint8_t {
    Black, Blue, Green, Cyan, Red, Magenta, Brown, LightGrey,
    DarkGrey, LightBlue, LightGreen, LightCyan, LightRed, LightMagenta, Yellow, White,
};

// The colours of later text and of every cell a clear blanks.
struct ScreenColours {
    PcColour foreground = PcColour::LightGrey;  // the text
    PcColour background = PcColour::Black;      // the cells behind it
};

// The console actions a bank's screen steps can carry out.
enum class StepKind : std::uint8_t {
    Clear,     // blank the screen in the current background colour, cursor home
    Line,      // the text, then a line end
    DateLine,  // today's date, then a line end
    TimeLine,  // the time of day, then a line end
    Colours,   // later text and clears in the step's colours
};

// One action on the screen; the fixed screens of a bank are lists of these.
struct OutputStep {
    StepKind kind = StepKind::Line;  // what the step does
    std::string_view text;           // what a Line prints
    ScreenColours colours;           // what a Colours step sets
};

// The steps of one fixed screen in order, as many as it has; the bank holds them.
using StepList = std::span<const OutputStep>;

}  // namespace quiz
