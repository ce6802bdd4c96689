/*
 * Rethrows the stored exception to reach its message; anything not derived from std::exception
 * reads as unknown.
 */
#include "engine/platform/exception_text.h"

namespace tuvari {

std::string DescribeException(std::exception_ptr error) {
  if (!error) return "no error";
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown error";
  }
}

}  // namespace tuvari
