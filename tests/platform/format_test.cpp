#include <gtest/gtest.h>

#include <string>

#include "tarvo/platform/format.h"

namespace {

// Texts shorter and longer than the one-pass buffer come out whole and the same.
TEST(Format, TextsOfEveryLengthComeOutWhole) {
  for (std::size_t length : {0u, 1u, 254u, 255u, 256u, 257u, 4000u}) {
    const std::string filler(length, 'x');
    EXPECT_EQ(platform::Format("%s|%d|%.2f", filler.c_str(), -42, 2.5), filler + "|-42|2.50")
        << length;
  }
  EXPECT_EQ(platform::Format("%s", ""), "");
}

}  // namespace
