/*
 * Turns the list of section programs into a constant table of names and bank functions, which a
 * lookup by name searches in order. Separately, it reduces a question to one readable line: the
 * pieces of each line are joined, and the first line opening with the question's number is chosen.
 */
#include "program_banks.h"

#include <array>
#include <cctype>

#include "section_banks.h"
#include "text_width.h"

namespace report {

namespace {

#define PROGRAM_BANK(name) ProgramBank{#name, &name::bank},
// Each listed program gives one entry with the address of its bank function, which is not called
// here.
constexpr std::array banks{SECTION_PROGRAMS(PROGRAM_BANK)};
#undef PROGRAM_BANK

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// The pieces of the line on its first row, each without its blanks, joined by one blank.
std::string rowText(const quiz::QuestionLine& line) {
    std::string text;
    for (const quiz::Piece& piece : line.pieces) {
        const std::string_view words = trimmed(piece.text);
        if (piece.column > quiz::lineWidth || words.empty()) continue;
        if (!text.empty()) text += ' ';
        text += words;
    }
    return text;
}

}  // namespace

std::span<const ProgramBank> programBanks() { return banks; }

const ProgramBank* programNamed(std::string_view name, std::span<const ProgramBank> programs) {
    for (const ProgramBank& program : programs)
        if (program.name == name) return &program;
    // A pointer returned above leads into the caller's span and lasts only as long as that array.
    return nullptr;
}

std::string firstLine(const quiz::QuestionItem& question) {
    const std::string number = std::to_string(question.number);
    std::string fallback;
    for (const quiz::QuestionLine& line : question.lines) {
        const std::string text = rowText(line);
        if (text.empty()) continue;
        // Set before the number is tested, so it holds the first line with text whatever follows.
        if (fallback.empty()) fallback = text;
        // The number, then anything but a digit: "7. What", "4.A wastebasket", "46 The".
        if (!text.starts_with(number) || (text.size() > number.size() && std::isdigit(static_cast<unsigned char>(text[number.size()]))))
            continue;
        // For question 4, "46 The" was passed over because a digit follows; "4.A wastebasket"
        // leaves "A wastebasket".
        std::string_view words = std::string_view(text).substr(number.size());
        while (!words.empty() && (words.front() == '.' || words.front() == ' ')) words.remove_prefix(1);
        return std::string(words);
    }
    return fallback;
}

}  // namespace report
