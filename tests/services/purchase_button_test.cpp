/*
 * Runs a purchase from the invoice reply to the end of its status poll, with scripted statuses in
 * place of the backend. The test button overrides the status request, records each payload it is
 * asked with and answers a frame later through the engine's queue. The cases hand an invoice reply
 * to the handler, step the clock past the poll and compare the log lines, the number of requests,
 * the button's state and the object shown on success. Most of them clear the log between rounds,
 * because checks on the first or last line depend on it.
 */
#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>

#include "engine/ui/button.h"
#include "foundation/coroutine_runner.h"
#include "services/purchase_button_handler.h"
#include "services_fixture.h"

namespace tuvari {
namespace {

using Status = std::optional<std::string>;

// A purchase button whose backend answers scripted statuses, each one frame
// after it was asked; "pending" once the script runs out.
class ScriptedPurchaseButton : public PurchaseButtonHandler {
 public:
  // Taken from the front, one for each request. An empty optional plays a request that failed
  // without a status.
  std::deque<Status> statuses;
  // Applies to the next request alone, which resets it.
  bool failNext = false;
  std::vector<std::string> askedWith;

  Task<Status> ConfirmPurchaseAsync(std::string payload) override {
    // Recorded at the time of asking, so a request counts even if its answer never gets used.
    askedWith.push_back(payload);
    TaskCompletionSource<Status> source;
    Task<Status> task = source.GetTask();
    Status status = "pending";
    if (!statuses.empty()) {
      status = statuses.front();
      statuses.pop_front();
    }
    // Read and reset now, not in the posted call, so the failure belongs to this request and not
    // to a later one.
    const bool fail = std::exchange(failNext, false);
    // Posting keeps the returned task unfinished until a later engine step, so the caller really
    // has to wait. The source is captured by value because the local one is gone by then.
    Engine::Current()->Post([source, status, fail]() mutable {
      if (fail)
        source.SetException(std::make_exception_ptr(std::runtime_error("reply unreadable")));
      else
        source.SetResult(status);
    });
    return task;
  }
};

class PurchaseButtonTest : public testing::ServicesTest {
 protected:
  PurchaseButtonTest() {
    engine.CreateObject("Runner")->AddComponent<CoroutineRunner>();
    GameObject* object = engine.CreateObject("BuyGems");
    button = object->AddComponent<Button>();
    handler = object->AddComponent<ScriptedPurchaseButton>();
    gotGems = engine.CreateObject("GotGems");
    gotGems->SetActive(false);
    handler->_GotGems = gotGems;
    // The handler adds its click listener when it starts, which needs a step. Clearing the log
    // comes after it.
    engine.Step();
    Log::ClearHistory();
  }

  int Count(const std::string& line) {
    int n = 0;
    for (const std::string& text : testing::LogTexts()) n += text == line;
    return n;
  }
  std::vector<std::string> AttemptLines() {
    std::vector<std::string> lines;
    for (const std::string& text : testing::LogTexts())
      if (text.starts_with("Attempting to confirm purchase")) lines.push_back(text);
    return lines;
  }
  // Builds the expected line for a whole number of seconds: Attempt(3) ends in "(Time elapsed:
  // 3s)".
  static std::string Attempt(int elapsed) {
    return "Attempting to confirm purchase... (Time elapsed: " + std::to_string(elapsed) + "s)";
  }

  Button* button = nullptr;
  ScriptedPurchaseButton* handler = nullptr;
  GameObject* gotGems = nullptr;
};

TEST_F(PurchaseButtonTest, OnThisBuildAClickChangesNothingAndLogsNothing) {
  ASSERT_EQ(button->onClick.ListenerCount(), 1u) << "wired when the component starts";
  button->interactable = false;
  button->onClick.Invoke();
  // Five seconds is longer than the two after which an invoice reply frees the button, so a
  // delayed change would show as well.
  engine.StepSeconds(5);
  EXPECT_TRUE(testing::LogTexts().empty());
  EXPECT_FALSE(button->interactable);
  EXPECT_TRUE(handler->askedWith.empty());
  EXPECT_EQ(handler->invoicePayload, "");
}

TEST_F(PurchaseButtonTest, APendingPurchaseIsAskedTwentyTimesThenTimesOut) {
  handler->HandleInvoiceReply(R"({"invoice_link":"https://pay.example/i/9","payload":"inv-secret-9"})");
  EXPECT_TRUE(testing::Logged(LogType::Info, "Opening Invoice Link: https://pay.example/i/9"));
  // Longer than the one-minute limit, so the poll has ended by itself before the lines are
  // compared.
  engine.StepSeconds(70);

  std::vector<std::string> expected;
  // Requests go out three seconds apart, from 0 to 57, which makes 57 / 3 + 1 = 20 lines.
  for (int elapsed = 0; elapsed <= 57; elapsed += 3) expected.push_back(Attempt(elapsed));
  EXPECT_EQ(AttemptLines(), expected);
  EXPECT_EQ(Count("Purchase still pending, retrying..."), 20);
  EXPECT_EQ(Count("Failed to confirm purchase within 1 minute."), 1);
  const std::vector<std::string> texts = testing::LogTexts();
  EXPECT_EQ(texts.back(), "Failed to confirm purchase within 1 minute.") << "right after the 20th pending";
  EXPECT_EQ(texts[texts.size() - 2], "Purchase still pending, retrying...");
  // Each request carries the payload member of the reply, not the whole reply text.
  EXPECT_EQ(handler->askedWith, std::vector<std::string>(20, "inv-secret-9"));
  EXPECT_FALSE(gotGems->ActiveSelf()) << "nothing is granted";
  EXPECT_EQ(Count(R"({"invoice_link":"https://pay.example/i/9","payload":"inv-secret-9"})"), 1)
      << "the invoice reply is logged once";
}

TEST_F(PurchaseButtonTest, TheInvoiceReplyIsLoggedAsParsedJsonAndTextThatIsNotJsonIsNot) {
  struct ReplyCase {
    std::string reply;
    std::string logged;  // "" for nothing
  };
  // The first reply has extra blanks and a line break and is logged in compact form, which shows
  // that the parsed value is printed and not the received text. The last one can't be parsed:
  // something is logged, but none of its content.
  const ReplyCase cases[] = {
      {R"({ "invoice_link" : "https://pay.example/i/4",
            "payload" : "inv-4" })",
       R"({"invoice_link":"https://pay.example/i/4","payload":"inv-4"})"},
      {R"({"payload":"inv-5"})", R"({"payload":"inv-5"})"},
      {"<html>502 Bad Gateway inv-6</html>", ""},
  };
  for (const ReplyCase& c : cases) {
    Log::ClearHistory();
    handler->HandleInvoiceReply(c.reply);
    const std::vector<std::string> texts = testing::LogTexts();
    ASSERT_FALSE(texts.empty()) << c.reply;
    if (c.logged.empty()) {
      EXPECT_TRUE(testing::LogNeverShows("inv-6")) << c.reply;
    } else {
      EXPECT_EQ(texts.front(), c.logged) << "logged first, before the link is looked at";
      EXPECT_TRUE(testing::Logged(LogType::Info, c.logged));
    }
    // Lets the two-second wait for the button run out before the next reply comes in.
    engine.StepSeconds(2.5);
  }
}

TEST_F(PurchaseButtonTest, ThePollEndsOnPaidOrOnAnyOtherStatus) {
  struct PollCase {
    const char* name;
    std::deque<Status> statuses;
    bool failFirst;
    std::vector<std::string> attempts;
    std::string endLine;
    bool granted;
  };
  // The status is compared with its case, so "Paid" is not "paid" and ends the poll as unexpected.
  // A missing status and a request that throws end with the same line, with nothing after the
  // colon.
  const PollCase cases[] = {
      {"paid at once", {"paid"}, false, {Attempt(0)}, "Purchase confirmed!", true},
      {"paid after two pending", {"pending", "pending", "paid"}, false, {Attempt(0), Attempt(3), Attempt(6)},
       "Purchase confirmed!", true},
      {"refused", {"pending", "failed"}, false, {Attempt(0), Attempt(3)}, "Unexpected status or failure: failed", false},
      {"other case", {"Paid"}, false, {Attempt(0)}, "Unexpected status or failure: Paid", false},
      {"request failed", {std::nullopt}, false, {Attempt(0)}, "Unexpected status or failure: ", false},
      {"reply unreadable", {}, true, {Attempt(0)}, "Unexpected status or failure: ", false},
  };
  for (const PollCase& c : cases) {
    Log::ClearHistory();
    gotGems->SetActive(false);
    // The same handler serves all cases, so the requests, the script and the granted object are
    // reset each time.
    handler->askedWith.clear();
    handler->statuses = c.statuses;
    handler->failNext = c.failFirst;
    handler->HandleInvoiceReply(R"({"invoice_link":"https://pay.example/i/1","payload":"inv-1"})");
    engine.StepSeconds(70);
    EXPECT_EQ(AttemptLines(), c.attempts) << c.name;
    EXPECT_EQ(testing::LogTexts().back(), c.endLine) << c.name;
    EXPECT_EQ(gotGems->ActiveSelf(), c.granted) << c.name;
    // As many requests as attempt lines: after the final status nothing more is asked, although
    // the clock runs on for over a minute.
    EXPECT_EQ(handler->askedWith.size(), c.attempts.size()) << c.name;
  }
  // The history holds only the last case, the one whose request throws, so that case has to stay
  // last in the table.
  EXPECT_TRUE(testing::LoggedStarting(LogType::Error, "Purchase status unreadable: "));
}

TEST_F(PurchaseButtonTest, TheButtonTakesClicksAgainTwoSecondsAfterEveryInvoiceReply) {
  for (const char* reply : {R"({"invoice_link":"https://pay.example/i/2","payload":"inv-2"})",
                            R"({"invoice_link":"","payload":"inv-3"})", "not json at all"}) {
    Log::ClearHistory();
    handler->askedWith.clear();
    // Ends the poll of the reply with a link at its first request.
    handler->statuses = {"paid"};
    button->interactable = false;
    handler->HandleInvoiceReply(reply);
    // The reply is stored as received, even when it is not JSON.
    EXPECT_EQ(handler->invoicePayload, reply);
    // The checks at 1.9 and 2.1 seconds enclose the two-second wait. It runs for a bad reply too;
    // otherwise one failure would leave the button locked.
    engine.StepSeconds(1.9);
    EXPECT_FALSE(button->interactable) << reply;
    engine.StepSeconds(0.2);
    EXPECT_TRUE(button->interactable) << reply;
  }
  // The two replies without a link started no poll.
  EXPECT_TRUE(handler->askedWith.empty());
  // The log was cleared before the last reply, so this one line is the answer to the text that is
  // not JSON.
  EXPECT_EQ(Count("Failed to generate invoice link."), 1);
}

TEST_F(PurchaseButtonTest, AButtonGoneWhilePollingEndsThePollQuietly) {
  handler->HandleInvoiceReply(R"({"invoice_link":"https://pay.example/i/5","payload":"inv-5"})");
  engine.StepSeconds(1);
  // The first request has been answered with "pending" by now, so the object goes away while the
  // poll waits for its second attempt at three seconds.
  engine.Destroy(&handler->GetGameObject());
  engine.StepSeconds(70);
  EXPECT_EQ(AttemptLines(), std::vector<std::string>{Attempt(0)});
  EXPECT_EQ(Count("Failed to confirm purchase within 1 minute."), 0);
}

}  // namespace
}  // namespace tuvari
