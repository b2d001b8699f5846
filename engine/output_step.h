#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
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

// One action on the screen; the fixed screens of a bank are lists of these. Like a
// question's line, it holds its text packed, a pointer and a byte, to keep the pages that
// the loader writes as the program starts few.
class OutputStep {
public:
    constexpr OutputStep() = default;
    // The step's kind, what a Line prints (at most 255 bytes) and what a Colours step sets.
    constexpr OutputStep(StepKind kind, std::string_view text, ScreenColours colours)
        : text_(text.data()), size_(static_cast<std::uint8_t>(text.size())), kind_(kind), colours_(colours) {
        if (text.size() > 255) throw std::length_error("OutputStep: a text too long");
    }

    // What the step does.
    constexpr StepKind kind() const { return kind_; }
    // What a Line prints.
    constexpr std::string_view text() const { return {text_, size_}; }
    // What a Colours step sets.
    constexpr ScreenColours colours() const { return colours_; }

private:
    const char* text_ = nullptr;
    std::uint8_t size_ = 0;
    StepKind kind_ = StepKind::Line;
    ScreenColours colours_;
};

// A list of steps held by value, so that a bank is one constant without storage of its own
// elsewhere. Its capacity is that of the longest introduction any bank has, with room.
class StepList {
public:
    // Most steps one list holds.
    static constexpr std::size_t capacity = 32;

    constexpr StepList() = default;
    // The steps in order.
    constexpr StepList(std::initializer_list<OutputStep> steps) {
        for (const OutputStep& step : steps) push(step);
    }

    // Adds a step at the end.
    constexpr void push(const OutputStep& step) {
        if (size_ == capacity) throw std::length_error("StepList: too many steps");
        steps_[size_++] = step;
    }
    // Adds the steps of another list at the end.
    constexpr void append(const StepList& more) {
        for (const OutputStep& step : more) push(step);
    }

    constexpr const OutputStep* begin() const { return steps_.data(); }
    constexpr const OutputStep* end() const { return steps_.data() + size_; }
    constexpr std::size_t size() const { return size_; }
    constexpr bool empty() const { return size_ == 0; }
    constexpr const OutputStep& operator[](std::size_t i) const { return steps_[i]; }

private:
    std::array<OutputStep, capacity> steps_{};
    std::size_t size_ = 0;
};

}  // namespace quiz
