#include <gtest/gtest.h>

#include <string>

#include "name_fields.h"

namespace launcher {
namespace {

// The 74 bytes for two fields given as drive, 8 name bytes and 3 extension bytes each.
NameFields fieldsOf(unsigned char drive1, const std::string& nameAndExtension1,
                    unsigned char drive2, const std::string& nameAndExtension2) {
    NameFields fields{};
    fields[0] = drive1;
    fields[nameFieldSize] = drive2;
    for (std::size_t i = 0; i < 11; ++i) {
        fields[1 + i] = static_cast<unsigned char>(nameAndExtension1.at(i));
        fields[nameFieldSize + 1 + i] = static_cast<unsigned char>(nameAndExtension2.at(i));
    }
    return fields;
}

TEST(ParseNameFields, FillsAllBytesForTheLauncherTail) {
    const NameFields fields = parseNameFields(" AIDEXAM /L\r\r");
    std::string expected(74, '\0');
    expected.replace(1, 11, "AIDEXAM    ");
    expected.replace(38, 11, "/L         ");
    EXPECT_EQ(std::string(fields.begin(), fields.end()), expected);
}

struct FieldsCase {
    std::string tail;
    NameFields fields;
};
void PrintTo(const FieldsCase& fields, std::ostream* os) { *os << ::testing::PrintToString(fields.tail); }


class ParseNameFieldsTest : public ::testing::TestWithParam<FieldsCase> {};

TEST_P(ParseNameFieldsTest, FillsTheseFields) {
    EXPECT_EQ(parseNameFields(GetParam().tail), GetParam().fields);
}

const std::string blank(11, ' ');

INSTANTIATE_TEST_SUITE_P(
    Words, ParseNameFieldsTest,
    ::testing::Values(
        FieldsCase{"c:foo.txt b:Bar\r", fieldsOf(3, "FOO     TXT", 2, "BAR        ")},
        FieldsCase{"A: z:\r", fieldsOf(1, blank, 26, blank)},
        FieldsCase{"longfilename.extension\r", fieldsOf(0, "LONGFILEEXT", 0, blank)},
        FieldsCase{"abcdefghij.klmn k\r", fieldsOf(0, "ABCDEFGHKLM", 0, "K          ")},
        FieldsCase{"a.b.c\r", fieldsOf(0, "A       B.C", 0, blank)},
        FieldsCase{".ext x.\r", fieldsOf(0, "        EXT", 0, "X          ")},
        FieldsCase{"   \r", fieldsOf(0, blank, 0, blank)},
        FieldsCase{"", fieldsOf(0, blank, 0, blank)},
        FieldsCase{"one\rtwo", fieldsOf(0, "ONE        ", 0, blank)},
        FieldsCase{"one two three\r", fieldsOf(0, "ONE        ", 0, "TWO        ")},
        FieldsCase{"x,y;z\twq *?.?\r", fieldsOf(0, "X,Y;Z\tWQ   ", 0, "*?      ?  ")}));

}  // namespace
}  // namespace launcher
