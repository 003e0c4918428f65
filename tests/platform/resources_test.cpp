/*
 * Links two modules that define the same resource and checks which one a look-up finds. Nested
 * scopes set the order: the inner link goes first, which uncovers the older module, and then the
 * outer.
 */
#include "tarvo/platform/resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

bool OnChain(const std::string& name) {
  const std::vector<std::string> names = platform::ResourceChainNames();
  return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(ResourceChain, ModulesLinkedLaterAreSearchedFirstUntilUnlinked) {
  // Two separate arrays, so comparing data pointers shows which module answered.
  const unsigned char first[] = {1};
  const unsigned char second[] = {2};
  const platform::ResourceModule older{"older", {{"IDR_RADF", 4242, first, 1}}};
  const platform::ResourceModule newer{"newer", {{"IDR_RADF", 4242, second, 1}}};
  {
    const platform::ResourceChainLink older_link{older};
    {
      const platform::ResourceChainLink newer_link{newer};
      const std::vector<std::string> names = platform::ResourceChainNames();
      // At least two rather than exactly two, so modules already on the chain don't matter; only
      // the front two places are checked.
      ASSERT_GE(names.size(), 2u);
      EXPECT_EQ(names[0], "newer");
      EXPECT_EQ(names[1], "older");
      EXPECT_EQ(platform::FindResource("IDR_RADF", 4242)->data, second);
      // Look-up is by type name and id together.
      EXPECT_EQ(platform::FindResource("IDR_OTHER", 4242), nullptr);
      EXPECT_EQ(platform::FindResource("IDR_RADF", 4243), nullptr);
    }
    EXPECT_FALSE(OnChain("newer"));
    // The older entry was hidden, not replaced, so it is found again.
    EXPECT_EQ(platform::FindResource("IDR_RADF", 4242)->data, first);
  }
  EXPECT_EQ(platform::FindResource("IDR_RADF", 4242), nullptr);
}

}  // namespace
