#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace tuvari {

// Mends the two things in otherwise well-formed JSON text that the parser
// would reject as a whole: a number beyond the double range becomes the
// largest double of its sign (so it saturates wherever it is read), and a
// lone UTF-16 surrogate escape becomes U+FFFD. Nothing when there is nothing
// to mend; anything else malformed is left for the parser to refuse.
std::optional<std::string> MendJsonText(std::string_view text);

// Replaces each container that opens with `maxDepth` or more containers
// around it by null, whole; nothing when there is none. For well-formed text
// only: the brackets are matched by count, not by kind. Iterative, whatever
// the depth.
std::optional<std::string> CutDeepContainers(std::string_view text, int maxDepth);

}  // namespace tuvari
