#include "visible_text.h"

#include "text_width.h"

namespace quiz {

namespace {

void appendCode(std::string& out, unsigned code) {
    static constexpr char digits[] = "0123456789ABCDEF";
    out += '<';
    out += digits[code >> 4];
    out += digits[code & 15];
    out += '>';
}

}  // namespace

std::string visibleText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text[0]);
        std::size_t length = 1;
        if (lead < 0x20 || lead == 0x7F) {
            out += '^';
            out += static_cast<char>(lead ^ 0x40);
        } else if (lead < 0x80) {
            out += text[0];
        } else if ((length = characterLength(text)) == 0) {
            length = 1;
            appendCode(out, lead);
        } else if (lead == 0xC2 && static_cast<unsigned char>(text[1]) < 0xA0) {
            appendCode(out, static_cast<unsigned char>(text[1]));
        } else {
            out.append(text.substr(0, length));
        }
        text.remove_prefix(length);
    }
    return out;
}

}  // namespace quiz
