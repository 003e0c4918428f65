#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "tarvo/platform/resources.h"
#include "tarvo/radio/internal/carried_firmware.h"

namespace {

long Links(const std::string& name) {
  const std::vector<std::string> names = platform::ResourceChainNames();
  return std::count(names.begin(), names.end(), name);
}

bool OnChain(const std::string& name) {
  return Links(name) > 0;
}

// Nothing of the library has been called yet when this runs first: loading it is enough.
TEST(ModuleStartup, LibraryResourcesAreOnTheChainOnceLoaded) {
  EXPECT_TRUE(OnChain(radio_internal::kLibraryModuleName));
  // Every image the library carries is found through the chain, as the upload looks it up.
  for (const platform::Resource& image : radio_internal::CarriedFirmware()) {
    const platform::Resource* found = platform::FindResource("IDR_RADF", image.id);
    ASSERT_NE(found, nullptr) << image.id;
    EXPECT_EQ(found->data, image.data) << image.id;
  }
}

TEST(ModuleStartup, LoadingTheLibraryLinksItsModuleAndUnloadingUnlinksIt) {
#if defined(__SANITIZE_ADDRESS__)
  // AddressSanitizer rightly reports the second copy's globals as defined twice.
  GTEST_SKIP() << "two copies of one library in a process under AddressSanitizer";
#endif
  // A second copy of the library under another name loads as a module of its own.
  Dl_info info{};
  ASSERT_NE(dladdr(reinterpret_cast<void*>(&radio_internal::CarriedFirmware), &info), 0);
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("tarvo_module_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::filesystem::path copy = folder / "libtarvo_copy.so";
  std::filesystem::copy_file(info.dli_fname, copy,
                             std::filesystem::copy_options::overwrite_existing);

  const long before = Links(radio_internal::kLibraryModuleName);
  void* library = dlopen(copy.c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << dlerror();
  EXPECT_EQ(Links(radio_internal::kLibraryModuleName), before + 1);
  EXPECT_EQ(dlclose(library), 0);
  EXPECT_EQ(Links(radio_internal::kLibraryModuleName), before);
  std::filesystem::remove_all(folder);
}

}  // namespace
