#pragma once
#include <string>
#include <typeinfo>

namespace tuvari {

// The readable name of a type as the game prints it: namespaces joined with
// '.', the project namespace left out ("Original.Player", "ScoreController").
std::string ReadableTypeName(const std::type_info& type);

template <class T>
std::string TypeNameOf() {
  return ReadableTypeName(typeid(T));
}

}  // namespace tuvari
