#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// One resource a module carries: opaque bytes under a type name and an integer id.
struct Resource {
  std::string_view type;                ///< the type name, such as "BITMAP"
  int id = 0;                           ///< the id within the type
  const unsigned char* data = nullptr;  ///< the bytes, not owned
  std::size_t size = 0;                 ///< the number of bytes
};

/// A named set of resources. The module refers to the bytes, never copies them: they must
/// outlive the module and every look-up that found them.
class ResourceModule {
 public:
  /// The module `name` of `resources`, whose bytes it refers to.
  ResourceModule(std::string name, std::vector<Resource> resources);

  /// The module's name.
  const std::string& Name() const { return name_; }
  /// The resource of that type name and id, or null.
  const Resource* Find(std::string_view type, int id) const;

 private:
  std::string name_;
  std::vector<Resource> resources_;
};

/// Links a module into the process-wide chain of resource modules for as long as this object
/// lives. The newest link is searched first, so a module linked later overrides one linked
/// before it (an application or a test can put its own images ahead of the library's).
class ResourceChainLink {
 public:
  /// Links `module` at the head of the chain; it must outlive the link.
  explicit ResourceChainLink(const ResourceModule& module);
  ~ResourceChainLink();
  ResourceChainLink(const ResourceChainLink&) = delete;
  ResourceChainLink& operator=(const ResourceChainLink&) = delete;

 private:
  const ResourceModule& module_;
};

/// Searches the chain, newest link first; null when no linked module has the resource.
const Resource* FindResource(std::string_view type, int id);

/// The names of the linked modules, newest first.
std::vector<std::string> ResourceChainNames();

}  // namespace platform
