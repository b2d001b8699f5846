#pragma once

#include <cstddef>
#include <string_view>

namespace quiz {

// The first character of a text as a terminal shows it: its bytes and the columns it takes.
struct TextCharacter {
    std::size_t bytes;  // 1 to 4
    int columns;        // 0, 1 or 2
};

// Length of the well-formed UTF-8 character that starts the text, 0 when none does (an
// overlong form, a surrogate, a code past U+10FFFF, a stray or missing continuation byte).
std::size_t characterLength(std::string_view text);

// Columns the character takes on a terminal: none for a combining mark or a format
// character, two for an East Asian wide or fullwidth character, one for any other.
int codeColumns(char32_t code);

// The character that starts the text, which must not be empty. A byte that begins no
// well-formed UTF-8 character stands alone and takes one column.
TextCharacter firstCharacter(std::string_view text);

// Length of the run of printable ASCII (blank to tilde) that starts the text: each of its
// bytes is a character of one column.
std::size_t printableAsciiLength(std::string_view text);

// Columns the text takes on a terminal, character by character.
int textColumns(std::string_view text);

}  // namespace quiz
