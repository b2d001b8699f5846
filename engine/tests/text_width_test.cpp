#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "text_width.h"

namespace {

std::string hex(char32_t code) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(code));
    return text;
}

TEST(CodeColumns, MarksTakeNoColumnWideCharactersTwoTheRestOne) {
    const struct {
        char32_t code;
        int columns;
    } cases[] = {
        {U'a', 1}, {U'~', 1}, {U'é', 1}, {U'Å', 1}, {U'ß', 1}, {U'α', 1}, {U'Ж', 1},
        {0x00AD, 1},   // the soft hyphen shows as a hyphen
        {0x0300, 0},   // combining grave, the first of the combining diacritics
        {0x0301, 0},   // combining acute
        {0x036F, 0},   // the last of them
        {0x0370, 1},
        {0x05B4, 0},   // Hebrew point hiriq
        {0x064B, 0},   // Arabic fathatan
        {0x0903, 1},   // Devanagari visarga: a spacing mark, not a combining one
        {0x0947, 0},   // Devanagari vowel sign e
        {0x0E31, 0},   // Thai mai han-akat
        {0x1AB0, 0},   // combining diacritics, extended
        {0x1DC0, 0},   // combining diacritics, supplement
        {0x200B, 0},   // zero width space
        {0x200D, 0},   // zero width joiner
        {0x20DD, 0},   // combining enclosing circle
        {0xFE0F, 0},   // variation selector 16
        {0xFEFF, 0},   // zero width no-break space
        {0xE0100, 0},  // variation selector 17
        {0x10FF, 1},
        {0x1100, 2},   // Hangul initial consonants
        {0x115F, 2},
        {0x1160, 0},   // Hangul vowels join the initial before them
        {0x11FF, 0},
        {0x1200, 1},
        {0x2328, 1}, {0x2329, 2}, {0x232A, 2}, {0x232B, 1},
        {0x2E7F, 1},
        {0x2E80, 2},   // CJK radicals
        {0x3000, 2},   // ideographic space
        {0x302A, 0},   // ideographic tone mark, a combining mark among the wide
        {0x303E, 2}, {0x303F, 1}, {0x3041, 2},
        {0x3042, 2},   // hiragana a
        {0x3099, 0},   // combining voiced sound mark
        {0x4E00, 2}, {0x674E, 2}, {0x9FFF, 2},
        {0xA4CF, 2}, {0xA4D0, 1},
        {0xAC00, 2},   // Hangul syllables
        {0xD55C, 2}, {0xD7A3, 2}, {0xD7A4, 1},
        {0xF900, 2}, {0xFAFF, 2}, {0xFB00, 1},
        {0xFE30, 2}, {0xFE4F, 2},
        {0xFF01, 2},   // fullwidth exclamation mark
        {0xFF21, 2},   // fullwidth A
        {0xFF60, 2},
        {0xFF61, 1},   // halfwidth ideographic full stop
        {0xFF71, 1},   // halfwidth katakana a
        {0xFFE0, 2}, {0xFFE6, 2}, {0xFFE7, 1},
        {0x1F2FF, 1},
        {0x1F300, 2}, {0x1F600, 2}, {0x1F64F, 2},
        {0x1F650, 1},
        {0x1F8FF, 1}, {0x1F900, 2}, {0x1F9FF, 2}, {0x1FA00, 1},
        {0x1FFFF, 1},
        {0x20000, 2}, {0x20BB7, 2}, {0x3FFFD, 2},
        {0x40000, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(quiz::codeColumns(c.code), c.columns) << hex(c.code);
}

TEST(FirstCharacter, AWellFormedCharacterOrElseOneByteOfOneColumn) {
    const struct {
        std::string text;
        std::size_t bytes;
        int columns;
    } cases[] = {
        {"ab", 1, 1},
        {"\xC3\xA9t", 2, 1},          // é
        {"\xCC\x81", 2, 0},           // combining acute
        {"\xE6\x9D\x8E" "a", 3, 2},   // 李
        {"\xF0\x9F\x98\x80", 4, 2},   // U+1F600
        {"\xF0\xA0\xAE\xB7", 4, 2},   // U+20BB7
        {"\xE6\x9D", 1, 1},           // cut short
        {"\xE6\x9D" "a", 1, 1},
        {"\x9B" "2J", 1, 1},          // a stray continuation byte
        {"\xC0\xAF", 1, 1},           // overlong
        {"\xED\xA0\x80", 1, 1},       // a surrogate
        {"\xF4\x90\x80\x80", 1, 1},   // past U+10FFFF
        {"\xFF", 1, 1},
    };
    for (const auto& c : cases) {
        const quiz::TextCharacter character = quiz::firstCharacter(c.text);
        EXPECT_EQ(character.bytes, c.bytes) << ::testing::PrintToString(c.text);
        EXPECT_EQ(character.columns, c.columns) << ::testing::PrintToString(c.text);
    }
}

TEST(TextColumns, CountsTheColumnsATerminalShows) {
    const struct {
        std::string text;
        int columns;
    } cases[] = {
        {"", 0},
        {"Maria Lopez", 11},
        {"Zo\xC3\xAB \xC3\x85ngstr\xC3\xB6m", 12},         // Zoë Ångström, precomposed
        {"Zoe\xCC\x88 A\xCC\x8Angstro\xCC\x88m", 12},      // the same with combining marks
        {"\xE6\x9D\x8E\xE5\xB0\x8F\xE9\xBE\x8D", 6},       // 李小龍
        {"\xEA\xB9\x80\xEB\xAF\xBC\xEC\xA7\x80", 6},       // 김민지
        {"\xEF\xBC\xA1\xEF\xBC\xA2", 4},                   // fullwidth AB
        {"Eve <9B>", 8},
        {"\xE6\x9D", 2},                                   // two stray bytes
    };
    for (const auto& c : cases) EXPECT_EQ(quiz::textColumns(c.text), c.columns) << ::testing::PrintToString(c.text);
}

// Every byte value, planted at each place of a run long enough for two words and a tail:
// the run ends just before it exactly when it is not a blank to a tilde.
TEST(PrintableAsciiLength, EndsAtTheFirstByteThatIsNotBlankToTilde) {
    const std::string run = "The nurse checks!";
    ASSERT_EQ(run.size(), 17u);
    EXPECT_EQ(quiz::printableAsciiLength(run), 17u);
    EXPECT_EQ(quiz::printableAsciiLength(""), 0u);
    EXPECT_EQ(quiz::printableAsciiLength(" ~ ~ ~ ~ ~ ~ ~ ~"), 16u);
    for (int value = 0; value < 256; ++value) {
        const bool printable = value >= 0x20 && value <= 0x7e;
        for (std::size_t place = 0; place < run.size(); ++place) {
            std::string text = run;
            text[place] = static_cast<char>(value);
            EXPECT_EQ(quiz::printableAsciiLength(text), printable ? run.size() : place)
                << "byte " << value << " at " << place;
        }
    }
}

}  // namespace
