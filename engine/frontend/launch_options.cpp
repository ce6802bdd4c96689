/*
 * Walks the arguments once from left to right, filling LaunchOptions and stopping at the first
 * error. Numbers go through strict helpers that must use up the whole text, so trailing characters
 * are refused. The options hold whatever was read up to an error, so a caller has to look at
 * `error` before using them.
 */
#include "engine/frontend/launch_options.h"

#include <charconv>
#include <optional>

#include "engine/frontend/decimal_text.h"

namespace tuvari {
namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  // from_chars stops at the first character it can't use: "12x" leaves ptr before the end and is
  // refused. Empty text and values too large for T set ec.
  return ec == std::errc() && ptr == end;
}

// A finite run length: "inf" would never end a headless run.
bool ParseSeconds(const std::string& text, double& out) {
  std::optional<double> seconds = DecimalText::ParseSeconds(text);
  if (seconds) out = *seconds;
  return seconds.has_value();
}

bool ParseSize(const std::string& text, int& w, int& h) {
  size_t x = text.find('x');
  if (x == std::string::npos) return false;
  // The split is at the first 'x', so "540x960" gives 540 and 960, while "540x960x2" fails on
  // "960x2". The left number may already be written when the right one fails.
  return ParseNumber(text.substr(0, x), w) && ParseNumber(text.substr(x + 1), h) && w > 0 && h > 0;
}

}  // namespace

LaunchParse ParseLaunchOptions(const std::vector<std::string>& args) {
  LaunchParse result;
  LaunchOptions& o = result.options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument as the option's value, whatever it looks like: in "--data-dir
    // --headless" the directory is "--headless".
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        result.error = a + " needs a value";
        return false;
      }
      // Moving i here keeps the loop from reading the value as an option. `a` still refers to the
      // option itself, so messages name the right one.
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--help" || a == "-h") {
      // Parsing goes on after help, so a later mistake is still reported.
      o.help = true;
    } else if (a == "--seconds") {
      double s = 0;
      // This leaves the argument loop; value() has already set the error.
      if (!value(v)) break;
      if (!ParseSeconds(v, s)) result.error = "--seconds wants a number of seconds, not '" + v + "'";
      // Given twice, the last value wins.
      o.seconds = s;
    } else if (a == "--frames") {
      long long n = 0;
      if (!value(v)) break;
      // The type is signed, so "-1" parses and needs its own check; the unsigned seed refuses it
      // in ParseNumber.
      if (!ParseNumber(v, n) || n < 0) result.error = "--frames wants a whole number, not '" + v + "'";
      o.frames = n;
    } else if (a == "--seed") {
      unsigned n = 0;
      if (!value(v)) break;
      if (!ParseNumber(v, n)) result.error = "--seed wants a whole number, not '" + v + "'";
      o.seed = n;
    } else if (a == "--size") {
      if (!value(v)) break;
      if (!ParseSize(v, o.width, o.height)) result.error = "--size wants WIDTHxHEIGHT, not '" + v + "'";
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) break;
    } else if (a == "--settings") {
      if (!value(o.settingsFile)) break;
    } else if (a == "--script") {
      if (!value(o.scriptFile)) break;
    } else if (a == "--screenshot") {
      if (!value(o.screenshotFile)) break;
    } else {
      result.error = "unknown option '" + a + "'";
    }
    if (!result.error.empty()) break;
  }
  return result;
}

std::string LaunchUsage() {
  return "usage: tuvari [--headless] [--seconds S | --frames N] [--data-dir DIR] [--settings FILE]\n"
         "              [--seed N] [--script FILE] [--screenshot FILE.png] [--size WxH]\n";
}

}  // namespace tuvari
