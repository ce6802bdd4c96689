/*
 * Demangles a type's name, drops the leading project namespace and joins the rest with dots:
 * tuvari::ui::Button becomes ui.Button.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace tuvari {

std::string ReadableTypeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  // The raw name serves when demangling fails.
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  const std::string project = "tuvari::";
  // Just a prefix is removed; inside template arguments the namespace stays, as in
  // Box<tuvari.Item>.
  if (name.rfind(project, 0) == 0) name.erase(0, project.size());
  std::string readable;
  for (size_t i = 0; i < name.size(); ++i) {
    if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
      readable.push_back('.');
      ++i;
    } else {
      readable.push_back(name[i]);
    }
  }
  return readable;
}

}  // namespace tuvari
