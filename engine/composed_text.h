#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "line_column.h"

// Texts composed from other texts at compile time, so that a bank can write a padded or
// joined line once and still hold nothing but constant characters.
namespace quiz {

// A text known at compile time, usable as a template argument.
template <std::size_t N>
struct Text {
    char chars[N]{};  // the characters and a closing zero

    // The text of the string literal.
    consteval Text(const char (&literal)[N]) { std::copy_n(literal, N, chars); }

    // Its length, without the closing zero.
    constexpr std::size_t size() const { return N - 1; }
    // Its characters.
    constexpr std::string_view view() const { return {chars, N - 1}; }
    constexpr operator std::string_view() const { return view(); }
};

namespace composed {

// The characters of a composed text, held where a template variable keeps them.
template <std::size_t N>
struct Chars {
    char data[N + 1]{};
};

// The parts one after another, each but the last filled out with blanks to `width` when shorter.
template <std::size_t width, std::size_t leading, Text... parts>
consteval auto compose() {
    constexpr std::size_t count = sizeof...(parts);
    constexpr std::size_t size = [] {
        std::size_t total = leading, index = 0;
        ((total += (++index < count ? std::max(parts.size(), width) : parts.size())), ...);
        return total;
    }();
    Chars<size> out{};
    std::size_t at = 0, index = 0;
    for (; at < leading; ++at) out.data[at] = ' ';
    auto add = [&](std::string_view part) {
        for (char c : part) out.data[at++] = c;
        if (++index < count)
            for (std::size_t filled = part.size(); filled < width; ++filled) out.data[at++] = ' ';
    };
    (add(parts.view()), ...);
    return out;
}

template <std::size_t width, std::size_t leading, Text... parts>
inline constexpr auto stored = compose<width, leading, parts...>();

template <std::size_t width, std::size_t leading, Text... parts>
inline constexpr std::string_view view{stored<width, leading, parts...>.data,
                                       sizeof(stored<width, leading, parts...>.data) - 1};

}  // namespace composed

// The texts one after another.
template <Text... parts>
inline constexpr std::string_view joined = composed::view<0, 0, parts...>;

// The text after the given number of blanks, for a line whose copy stands at another
// indentation than its screen.
template <std::size_t blanks, Text text>
inline constexpr std::string_view indented = composed::view<0, blanks, text>;

// One stored line whose parts each begin a new row: every part but the last is filled out
// with blanks to the full 80 columns, so that the wrap starts the next part in column 1.
template <Text... parts>
inline constexpr std::string_view acrossRows = composed::view<static_cast<std::size_t>(lineWidth), 0, parts...>;

}  // namespace quiz
