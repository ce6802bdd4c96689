#pragma once
#include <exception>
#include <string>

namespace tuvari {

// The message of a caught exception (its what()), or "unknown error".
std::string DescribeException(std::exception_ptr error);

}  // namespace tuvari
