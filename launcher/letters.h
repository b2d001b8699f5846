#pragma once

namespace launcher {

// The character with the letters a to z made upper case; every other character unchanged.
constexpr char upperLetter(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Whether the character is one of the letters A to Z or a to z.
constexpr bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace launcher
