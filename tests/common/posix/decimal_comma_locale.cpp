/*
 * Finds a comma-decimal locale by trying candidate names in order, and builds one if none loads.
 * The answer, even an empty one, is worked out once per process.
 */
#include "common/decimal_comma_locale.h"

#include <locale.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>

namespace test_common {
namespace {

const char* const kCandidates[] = {"de_DE.UTF-8", "fi_FI.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"};

std::string FirstInstalled() {
  for (const char* name : kCandidates) {
    // Loading is the test for being installed; the process's current locale stays as it is.
    const locale_t locale = newlocale(LC_ALL_MASK, name, static_cast<locale_t>(0));
    if (locale == static_cast<locale_t>(0)) continue;
    freelocale(locale);
    return name;
  }
  return {};
}

std::string MakeOne() {
  namespace fs = std::filesystem;
  if (!fs::exists("/usr/share/i18n/locales/de_DE")) return {};
  std::error_code error;
  const fs::path folder = fs::temp_directory_path(error) / "tarvo_test_locales";
  fs::create_directories(folder, error);
  const std::string command =
      "localedef -i de_DE -f UTF-8 '" + (folder / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
  // localedef can exit non-zero after mere warnings, so an existing output folder also counts.
  if (std::system(command.c_str()) != 0 && !fs::exists(folder / "de_DE.UTF-8")) return {};
  // Must precede the second search, which finds the new locale through it.
  setenv("LOCPATH", folder.c_str(), 1);
  return FirstInstalled();
}

}  // namespace

std::string DecimalCommaLocale() {
  static const std::string name = [] {
    std::string installed = FirstInstalled();
    return installed.empty() ? MakeOne() : installed;
  }();
  return name;
}

}  // namespace test_common
