#include "tarvo/platform/internal/c_locale.h"

#include <locale.h>

#include <cstring>

#include "tarvo/platform/win32/thread_locale.h"

namespace platform {

CLocaleScope::CLocaleScope() {
  // Most threads never leave "C": nothing to switch then.
  const char* current = setlocale(LC_ALL, nullptr);
  if (current != nullptr && std::strcmp(current, "C") == 0) return;
  auto* scope = new win32::ThreadRuntimeLocale;
  if (scope->Set("C")) {
    previous_ = scope;
  } else {
    delete scope;
  }
}

CLocaleScope::~CLocaleScope() {
  delete static_cast<win32::ThreadRuntimeLocale*>(previous_);
}

}  // namespace platform
