/*
 * Holds named delayed calls and runs the due ones on game time. Add stores an entry, the cancel
 * methods only flag entries, and RunStage runs what is due and then sweeps out the rest. An entry
 * counts as live until it is cancelled or its weak host handle tests empty.
 */
#include "engine/core/invoke_scheduler.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/platform/exception_text.h"
#include "engine/platform/log.h"

namespace tuvari {

void InvokeScheduler::Add(Component& host, std::string name, float delaySeconds, float rateSeconds,
                          std::function<void()> call) {
  auto entry = std::make_unique<Entry>();
  entry->host = Handle<Component>(&host);
  entry->hostKey = &host;
  entry->name = std::move(name);
  entry->due = engine_.GetTime().gameTime + std::max(0.0f, delaySeconds);
  entry->rate = rateSeconds;
  entry->call = std::move(call);
  entries_.push_back(std::move(entry));
}

void InvokeScheduler::Cancel(const Component& host, std::string_view name) {
  // Entries are flagged, not erased, since a call may cancel while RunStage walks the list by
  // index.
  for (auto& e : entries_)
    if (e->hostKey == &host && e->name == name) e->cancelled = true;
}

void InvokeScheduler::CancelAll(const Component& host) {
  for (auto& e : entries_)
    if (e->hostKey == &host) e->cancelled = true;
}

bool InvokeScheduler::IsInvoking(const Component& host, std::string_view name) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const auto& e) { return e->hostKey == &host && e->name == name && Live(*e); });
}

bool InvokeScheduler::IsInvoking(const Component& host) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) { return e->hostKey == &host && Live(*e); });
}

void InvokeScheduler::RunStage() {
  const double now = engine_.GetTime().gameTime;
  // Calls added while this stage runs wait for the next frame.
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    // Entries sit behind unique_ptr, so this reference survives the list growing when the call
    // adds another.
    Entry& e = *entries_[i];
    if (!Live(e) || now < e.due) continue;
    // Counting from the due time avoids drift: due 1.0 with rate 0.5, run at 1.2, becomes 1.5. It
    // precedes the call, so a throwing call is still rescheduled or finished.
    if (e.rate > 0)
      e.due += e.rate;
    else
      e.cancelled = true;
    try {
      e.call();
    } catch (...) {
      Log::Exception("Invoke '" + e.name + "' failed: " + DescribeException(std::current_exception()));
    }
  }
  std::erase_if(entries_, [this](const std::unique_ptr<Entry>& e) { return !Live(*e); });
}

size_t InvokeScheduler::Count() const {
  return std::count_if(entries_.begin(), entries_.end(), [this](const auto& e) { return Live(*e); });
}

}  // namespace tuvari
