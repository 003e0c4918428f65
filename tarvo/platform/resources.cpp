/*
 * Keeps one process-wide list of resource modules, guarded by a mutex. Links add and remove their
 * module's address, and look-ups walk the list from the front until a module answers. The list
 * holds bare pointers, so a module must stay alive while linked.
 */
#include "tarvo/platform/resources.h"

#include <algorithm>
#include <mutex>
#include <utility>

namespace platform {

namespace {

struct Chain {
  std::mutex mutex;
  std::vector<const ResourceModule*> modules;  // newest first
};

// Never destroyed: libraries unlink their modules from their own static destructors, which
// may run after this library's would have.
Chain& TheChain() {
  static Chain* const chain = new Chain;
  return *chain;
}

}  // namespace

ResourceModule::ResourceModule(std::string name, std::vector<Resource> resources)
    : name_(std::move(name)), resources_(std::move(resources)) {}

const Resource* ResourceModule::Find(std::string_view type, int id) const {
  const auto found = std::find_if(resources_.begin(), resources_.end(),
                                  [&](const Resource& r) { return r.id == id && r.type == type; });
  // Points into resources_, so the result lives no longer than the module; of duplicates, the
  // first listed wins.
  return found == resources_.end() ? nullptr : &*found;
}

ResourceChainLink::ResourceChainLink(const ResourceModule& module) : module_(module) {
  Chain& chain = TheChain();
  std::lock_guard lock(chain.mutex);
  // Linking A and then B gives {B, A}, so B answers first.
  chain.modules.insert(chain.modules.begin(), &module_);
}

ResourceChainLink::~ResourceChainLink() {
  Chain& chain = TheChain();
  std::lock_guard lock(chain.mutex);
  // Links may end in any order, so the entry is found by address, not taken from the front.
  const auto found = std::find(chain.modules.begin(), chain.modules.end(), &module_);
  if (found != chain.modules.end()) chain.modules.erase(found);
}

const Resource* FindResource(std::string_view type, int id) {
  Chain& chain = TheChain();
  // The lock covers the search only, not the caller's later use of the returned pointer.
  std::lock_guard lock(chain.mutex);
  for (const ResourceModule* module : chain.modules) {
    if (const Resource* resource = module->Find(type, id)) return resource;
  }
  return nullptr;
}

std::vector<std::string> ResourceChainNames() {
  Chain& chain = TheChain();
  std::lock_guard lock(chain.mutex);
  std::vector<std::string> names;
  // Copies each name, so the list stays valid after modules are unlinked.
  for (const ResourceModule* module : chain.modules) names.push_back(module->Name());
  return names;
}

}  // namespace platform
