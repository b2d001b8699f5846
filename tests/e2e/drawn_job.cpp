/*
 * Recovers the text lines a PostScript job draws, without interpreting the job. drawnLines goes
 * through it row by row: a moveto closes the line being gathered, while a glyphshow or show row
 * adds to it, by way of characterOf or stringText. Rows of any other form are passed over, and
 * positions are not looked at, so lines come in drawing order. linesWithText can then drop the
 * blank ones.
 */
#include "drawn_job.h"

#include <sstream>
#include <string_view>

namespace e2e {

namespace {

// The standard glyph names of the printable ASCII characters, from the blank on.
constexpr std::string_view glyphNames[] = {
    "space", "exclam", "quotedbl", "numbersign", "dollar", "percent", "ampersand", "quotesingle",
    "parenleft", "parenright", "asterisk", "plus", "comma", "hyphen", "period", "slash",
    "zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine",
    "colon", "semicolon", "less", "equal", "greater", "question", "at",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "bracketleft", "backslash", "bracketright", "asciicircum", "underscore", "grave",
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
    "braceleft", "bar", "braceright", "asciitilde"};

// The standard glyph names of the Latin-1 letters, from U+00C0 (with the two signs among them).
constexpr std::string_view latinGlyphNames[] = {
    "Agrave", "Aacute", "Acircumflex", "Atilde", "Adieresis", "Aring", "AE", "Ccedilla",
    "Egrave", "Eacute", "Ecircumflex", "Edieresis", "Igrave", "Iacute", "Icircumflex", "Idieresis",
    "Eth", "Ntilde", "Ograve", "Oacute", "Ocircumflex", "Otilde", "Odieresis", "multiply",
    "Oslash", "Ugrave", "Uacute", "Ucircumflex", "Udieresis", "Yacute", "Thorn", "germandbls",
    "agrave", "aacute", "acircumflex", "atilde", "adieresis", "aring", "ae", "ccedilla",
    "egrave", "eacute", "ecircumflex", "edieresis", "igrave", "iacute", "icircumflex", "idieresis",
    "eth", "ntilde", "ograve", "oacute", "ocircumflex", "otilde", "odieresis", "divide",
    "oslash", "ugrave", "uacute", "ucircumflex", "udieresis", "yacute", "thorn", "ydieresis"};

// The character a glyph name stands for, in UTF-8: printable ASCII and the Latin-1 letters
// by their standard names; "?" for any other name.
std::string characterOf(std::string_view name) {
    // The index is the distance from the blank: "at" is entry 32, and 32 + 32 gives 64, '@'.
    for (std::size_t i = 0; i < std::size(glyphNames); ++i)
        if (glyphNames[i] == name) return std::string(1, static_cast<char>(' ' + i));
    // U+00C0 to U+00FF all encode as C3 and a second byte from 80 on: "eacute" is entry 41, giving
    // C3 A9.
    for (std::size_t i = 0; i < std::size(latinGlyphNames); ++i)
        if (latinGlyphNames[i] == name) return {'\xC3', static_cast<char>(0x80 + i)};
    return "?";
}

// The text of a PostScript string `(...)`, its escapes resolved.
std::string stringText(std::string_view literal) {
    std::string text;
    // The bounds leave out the outer parentheses. A backslash is dropped and the character after
    // it kept as it stands, so (a\)b) gives a)b; the inner check keeps the skip from landing on
    // the closing parenthesis.
    for (std::size_t i = 1; i + 1 < literal.size(); ++i) {
        if (literal[i] == '\\' && i + 2 < literal.size()) ++i;
        text.push_back(literal[i]);
    }
    return text;
}

}  // namespace

std::vector<std::string> drawnLines(const std::string& postScript) {
    std::vector<std::string> lines;
    std::string current;
    const auto finish = [&] {
        // Movetos with no text between them add no empty line.
        if (!current.empty()) lines.push_back(current);
        current.clear();
    };
    std::istringstream in(postScript);
    for (std::string row; std::getline(in, row);) {
        const std::string_view text = row;
        if (text.ends_with(" moveto")) {
            finish();
        } else if (text.starts_with("/") && text.ends_with(" glyphshow")) {
            // For "/eacute glyphshow", 17 - 1 - 10 leaves the 6 characters of the name.
            current += characterOf(text.substr(1, text.size() - 1 - std::string_view(" glyphshow").size()));
        } else if (text.starts_with("(") && text.ends_with(") show")) {
            // The parentheses stay on, since stringText strips them itself.
            current += stringText(text.substr(0, text.size() - std::string_view(" show").size()));
        }
    }
    // No moveto follows the last line, so it is closed here.
    finish();
    return lines;
}

std::vector<std::string> linesWithText(const std::vector<std::string>& lines) {
    std::vector<std::string> kept;
    for (const std::string& line : lines)
        if (line.find_first_not_of(' ') != std::string::npos) kept.push_back(line);
    return kept;
}

}  // namespace e2e
