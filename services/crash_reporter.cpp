/*
 * Keeps crash reports in one process-wide list and passes each new one to the sink, if set.
 */
#include "services/crash_reporter.h"

namespace tuvari {
namespace {

struct ReporterState {
  std::vector<CrashReporter::Report> reports;
  CrashReporter::Sink sink;
};

ReporterState& State() {
  static ReporterState state;
  return state;
}

}  // namespace

void CrashReporter::Send(std::string message, CrashLevel level) {
  ReporterState& state = State();
  state.reports.push_back(Report{std::move(message), level});
  // The report is stored first, so it is kept without a sink too; a sink set later is not given
  // earlier reports.
  if (state.sink) state.sink(state.reports.back());
}

const std::vector<CrashReporter::Report>& CrashReporter::Reports() { return State().reports; }

void CrashReporter::SetSink(Sink sink) { State().sink = std::move(sink); }

void CrashReporter::Reset() {
  State().reports.clear();
  State().sink = nullptr;
}

}  // namespace tuvari
