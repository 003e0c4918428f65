#include <gtest/gtest.h>

#include <string>

#include "tarvo/platform/terminal_text.h"

namespace {

// What a hostile station or caster could send, and how it reaches the terminal.
TEST(TerminalSafe, ControlCharactersAndBrokenUtf8AreEscaped) {
  struct Case {
    std::string text;
    std::string shown;
  };
  const Case cases[] = {
      {"Base 1, Espoo", "Base 1, Espoo"},
      {"", ""},
      // A window title and a cleared screen (OSC ... BEL, CSI 2J).
      {"\x1B]0;owned\x07\x1B[2J", "\\x1B]0;owned\\x07\\x1B[2J"},
      {std::string("a\0b", 3), "a\\x00b"},
      {"tab\there\r\n", "tab\\x09here\\x0D\\x0A"},
      {"\x7F", "\\x7F"},
      // C1 as a lone byte (CSI 0x9B), and as UTF-8 (U+009B).
      {"\x9B"
       "2J",
       "\\x9B2J"},
      {"\xC2\x9B"
       "2J",
       "\\u009B2J"},
      // Well-formed UTF-8 stays: a-ring, euro sign, an emoji.
      {"\xC3\xA5 \xE2\x82\xAC \xF0\x9F\x93\xA1", "\xC3\xA5 \xE2\x82\xAC \xF0\x9F\x93\xA1"},
      {"\xC2\xA0", "\xC2\xA0"},
      // Overlong, surrogate, past U+10FFFF, cut short, stray continuation, 0xFF.
      {"\xC0\xAF", "\\xC0\\xAF"},
      {"\xED\xA0\x80", "\\xED\\xA0\\x80"},
      {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
      {"\xE2\x82", "\\xE2\\x82"},
      {"\x80", "\\x80"},
      {"\xFF", "\\xFF"},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::TerminalSafe(c.text), c.shown) << c.shown;
}

}  // namespace
