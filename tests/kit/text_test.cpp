// Texts cut to a number of bytes between whole UTF-8 characters.
#include "kit/text.h"

#include <gtest/gtest.h>

#include <string>

namespace kit {
namespace {

TEST(WholeCharacters, ACutLeavesOutACharacterItWouldSplit) {
    const struct {
        const char* text;
        std::size_t length;
        const char* kept;
    } cases[] = {
        {"ABCDEFGHIJKLMNOPQ", 15, "ABCDEFGHIJKLMNO"},
        {"IPE300", 15, "IPE300"},
        {"", 15, ""},
        {"ABC", 0, ""},
        // Two bytes (Ä is C3 84): whole at bytes 14-15, split at bytes 15-16.
        {"ABCDEFGHIJKLM\xC3\x84", 15, "ABCDEFGHIJKLM\xC3\x84"},
        {"ABCDEFGHIJKLMN\xC3\x84", 15, "ABCDEFGHIJKLMN"},
        {"ABCDEFGHIJKLMNO\xC3\x84", 15, "ABCDEFGHIJKLMNO"},
        // Three bytes (the euro sign E2 82 AC), split after its first or second byte.
        {"ABCDEFGHIJKL\xE2\x82\xAC", 15, "ABCDEFGHIJKL\xE2\x82\xAC"},
        {"ABCDEFGHIJKLM\xE2\x82\xAC", 15, "ABCDEFGHIJKLM"},
        {"ABCDEFGHIJKLMN\xE2\x82\xAC", 15, "ABCDEFGHIJKLMN"},
        // Four bytes (F0 9F 98 80), split after its first, second or third byte.
        {"ABCDEFGHIJK\xF0\x9F\x98\x80", 15, "ABCDEFGHIJK\xF0\x9F\x98\x80"},
        {"ABCDEFGHIJKL\xF0\x9F\x98\x80", 15, "ABCDEFGHIJKL"},
        {"ABCDEFGHIJKLM\xF0\x9F\x98\x80", 15, "ABCDEFGHIJKLM"},
        {"ABCDEFGHIJKLMN\xF0\x9F\x98\x80", 15, "ABCDEFGHIJKLMN"},
        // Only multi-byte characters: seven of two bytes fit in 15.
        {"\xC3\x84\xC3\x96\xC3\x9C\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F\xC3\xA9", 15,
         "\xC3\x84\xC3\x96\xC3\x9C\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F"},
        {"\xC3\x84\xC3\x96", 1, ""},
        // Bytes that form no UTF-8 character count one by one (Latin-1 text, a lone lead
        // byte, stray continuation bytes).
        {"ABCDEFGHIJKLMN\xC4X", 15, "ABCDEFGHIJKLMN\xC4"},
        {"ABCDEFGHIJKLMN\xE9\xB0X", 15, "ABCDEFGHIJKLMN\xE9"},
        {"ABCDEFGHIJK\x80\x80\x80\x80\x80", 15, "ABCDEFGHIJK\x80\x80\x80\x80"},
        {"ABCDEFGHIJKLMN\xE2\x82", 15, "ABCDEFGHIJKLMN\xE2"},  // E2 82 ends unfinished
        {"ABCDEFGHIJKLM\xE2\x82", 14, "ABCDEFGHIJKLM\xE2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(std::string(whole_characters(c.text, c.length)), c.kept)
            << c.text << " " << c.length;
    }
}

}  // namespace
}  // namespace kit
