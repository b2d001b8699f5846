#include <gtest/gtest.h>

#include <string>

#include "wide_text.h"

namespace {

TEST(WideText, WideCharactersAndUtf8AreTheSameText) {
    const struct {
        std::wstring characters;
        std::string utf8;
    } cases[] = {
        {L"", ""},
        {L"Maria Lopez", "Maria Lopez"},
        {L"Zo\u00EB \u00C5ngstr\u00F6m", "Zo\xC3\xAB \xC3\x85ngstr\xC3\xB6m"},
        {L"Zoe\u0308", "Zoe\xCC\x88"},
        {L"\u674E\u5C0F\u9F8D", "\xE6\x9D\x8E\xE5\xB0\x8F\xE9\xBE\x8D"},
        {L"\xD83D\xDE00 smile", "\xF0\x9F\x98\x80 smile"},  // U+1F600, two units
        {L"ab\x1A\r\n", "ab\x1A\r\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::utf8FromWide(c.characters), c.utf8) << c.utf8;
        EXPECT_EQ(platform::wideFromUtf8(c.utf8), c.characters) << c.utf8;
    }
}

TEST(WideText, WhatIsNotTextBecomesTheReplacementCharacter) {
    EXPECT_EQ(platform::wideFromUtf8("a\xFF" "b"), L"a\uFFFD" "b");
    EXPECT_EQ(platform::utf8FromWide(L"a\xD800" "b"), "a\xEF\xBF\xBD" "b");
}

}  // namespace
