#include "name_fields.h"

#include "letters.h"

namespace launcher {

namespace {

constexpr std::size_t nameLength = 8;
constexpr std::size_t extensionLength = 3;

bool endsParse(std::string_view text, std::size_t pos) {
    return pos >= text.size() || text[pos] == '\r' || text[pos] == '\0';
}

}  // namespace

NameFields parseNameFields(std::string_view tailText) {
    NameFields fields{};
    for (std::size_t field = 0; field < 2; ++field) {
        for (std::size_t i = 1; i <= nameLength + extensionLength; ++i) {
            fields[field * nameFieldSize + i] = ' ';
        }
    }

    std::size_t pos = 0;
    for (std::size_t field = 0; field < 2; ++field) {
        unsigned char* drive = &fields[field * nameFieldSize];
        unsigned char* name = drive + 1;
        unsigned char* extension = name + nameLength;

        while (pos < tailText.size() && tailText[pos] == ' ') ++pos;
        if (endsParse(tailText, pos)) return fields;

        if (pos + 1 < tailText.size() && tailText[pos + 1] == ':') {
            *drive = static_cast<unsigned char>(upperLetter(tailText[pos]) - 64);
            pos += 2;
        }
        for (std::size_t count = 0;
             !endsParse(tailText, pos) && tailText[pos] != ' ' && tailText[pos] != '.'; ++pos) {
            if (count < nameLength) name[count++] = static_cast<unsigned char>(upperLetter(tailText[pos]));
        }
        if (!endsParse(tailText, pos) && tailText[pos] == '.') {
            ++pos;
            for (std::size_t count = 0; !endsParse(tailText, pos) && tailText[pos] != ' '; ++pos) {
                if (count < extensionLength) {
                    extension[count++] = static_cast<unsigned char>(upperLetter(tailText[pos]));
                }
            }
        }
        if (endsParse(tailText, pos)) return fields;
    }
    return fields;
}

}  // namespace launcher
