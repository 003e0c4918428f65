// The library's start-up: while it is loaded, its resources (the radio firmware images) are on
// the process's chain of resource modules, where the firmware upload looks them up; the
// library withdraws them when it is unloaded. Static objects do this, so loading the library is
// all it takes and there is no start-up function to call.

#include "tarvo/platform/resources.h"
#include "tarvo/radio/internal/carried_firmware.h"

namespace {

const platform::ResourceModule kLibraryResources(radio_internal::kLibraryModuleName,
                                                 radio_internal::CarriedFirmware());
const platform::ResourceChainLink kLibraryLink(kLibraryResources);

}  // namespace
