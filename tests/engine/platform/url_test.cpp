/*
 * Covers percent-escaping, the checks that decide which links count as web or mail links, and the
 * opening of links through SystemBrowser. The browser tests work either in Record mode, where
 * accepted links are collected in a list, or in Launch mode, where a stub xdg-open found through
 * PATH receives the link. Mode, recorded links, log sink and PATH belong to the whole process, so
 * the fixture puts them back after each test.
 */
#include "engine/platform/url.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/platform/file_io.h"
#include "engine/platform/log.h"
#include "engine/platform/system_browser.h"
#include "tests/support/temp_dir.h"

namespace tuvari {
namespace {

namespace fs = std::filesystem;

TEST(UrlTest, EscapeAndUnescape) {
  // Escaping works on bytes: the two UTF-8 bytes of the accented letter become %C3%A9. A literal
  // plus must become %2B because a bare plus stands for a space.
  EXPECT_EQ(Url::Escape("a b+c&d/\xC3\xA9~_.-"), "a+b%2Bc%26d%2F%C3%A9~_.-");
  EXPECT_EQ(Url::Escape("a b", false), "a%20b");
  EXPECT_EQ(Url::Escape("line\nnext?x=1#f"), "line%0Anext%3Fx%3D1%23f");
  EXPECT_EQ(Url::Unescape("a+b%2Bc%26d%2F%C3%A9"), "a b+c&d/\xC3\xA9");
  EXPECT_EQ(Url::Unescape("a+b", false), "a+b");
  EXPECT_EQ(Url::Unescape("%7b%22id%22%3A1%7D"), "{\"id\":1}");
  // A percent sign without two hex digits after it is kept as it stands, even at the end of the
  // text.
  EXPECT_EQ(Url::Unescape("100% %zz %4"), "100% %zz %4");
  // The byte FF can't occur in UTF-8, so it decodes to the replacement character U+FFFD, bytes EF
  // BF BD.
  EXPECT_EQ(Url::Unescape("%FF"), "\xEF\xBF\xBD");
  for (const char* text : {"", "plain", "a b+c", "{\"user\":\"x y\"}", "\xF0\x9F\x90\xA6"}) {
    EXPECT_EQ(Url::Unescape(Url::Escape(text)), text);
  }
}

TEST(UrlTest, WebLinksOnly) {
  for (const char* link : {"https://example.com", "http://example.com/a?b=c", "HTTPS://X.org/"}) {
    EXPECT_TRUE(Url::IsWebLink(link)) << link;
  }
  // A link needs one of the two schemes at its very start and a host after the slashes; whitespace
  // and line breaks refuse it wherever they stand.
  for (const char* link : {"", "https://", "https:///path", "file:///etc/passwd", "javascript:alert(1)",
                           "mailto:a@b.c", "ftp://x", "https://a b", "https://a\nb", " https://a", "--help"}) {
    EXPECT_FALSE(Url::IsWebLink(link)) << link;
  }
}

TEST(UrlTest, MailLinks) {
  // Spaces in the subject must arrive percent-encoded; a raw space or line break refuses the link.
  for (const char* link : {"mailto:a@b.c", "MAILTO:a@b.c?subject=Hi%20there&body=x"}) {
    EXPECT_TRUE(Url::IsMailLink(link)) << link;
  }
  for (const char* link : {"", "mailto:", "mailto:a b@c.d", "mailto:a@b.c\nBcc:x@y.z", " mailto:a@b.c", "mail:a@b.c",
                           "https://a.b"}) {
    EXPECT_FALSE(Url::IsMailLink(link)) << link;
  }
}

class SystemBrowserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetSink(Log::Sink::None);
    SystemBrowser::ClearRecorded();
    const char* path = std::getenv("PATH");
    savedPath = path ? path : "";
  }
  void TearDown() override {
    setenv("PATH", savedPath.c_str(), 1);
    SystemBrowser::SetMode(SystemBrowser::Mode::Record);
    SystemBrowser::ClearRecorded();
    Log::SetSink(Log::Sink::StdErr);
  }

  // A copy rather than the getenv pointer, which a later setenv may invalidate.
  std::string savedPath;
  testing::TempDir dir;
};

TEST_F(SystemBrowserTest, RecordsLinksByDefault) {
  EXPECT_EQ(SystemBrowser::GetMode(), SystemBrowser::Mode::Record);
  EXPECT_TRUE(SystemBrowser::OpenUrl("https://store.example/game"));
  EXPECT_FALSE(SystemBrowser::OpenUrl("file:///etc/passwd"));
  EXPECT_FALSE(SystemBrowser::OpenUrl("https://x y"));
  EXPECT_TRUE(SystemBrowser::OpenUrl("mailto:help@store.example?subject=Hi"));
  EXPECT_FALSE(SystemBrowser::OpenUrl("mailto:help@store.example?subject=Hi there"));
  EXPECT_EQ(SystemBrowser::Recorded(),
            (std::vector<std::string>{"https://store.example/game", "mailto:help@store.example?subject=Hi"}));
}

// The link reaches the launcher as one argument, untouched by any shell.
TEST_F(SystemBrowserTest, LaunchPassesTheLinkAsOneArgument) {
  fs::path out = dir.Path() / "argument.txt";
  fs::path launcher = dir.Path() / "xdg-open";
  // The stub writes the argument count and first argument to a .part file, then renames it, so the
  // result file never exists half written. It calls /bin/mv by full path because PATH will hold
  // just the temporary directory. The unnamed stream closes at the end of this statement, before
  // the script is run.
  std::ofstream(launcher) << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << out.string() << ".part'\n/bin/mv '"
                          << out.string() << ".part' '" << out.string() << "'\n";
  fs::permissions(launcher, fs::perms::owner_all);
  setenv("PATH", dir.Path().c_str(), 1);
  SystemBrowser::SetMode(SystemBrowser::Mode::Launch);
  // Each special part would do something in a shell: command substitution, ${IFS} as a space, a
  // semicolon, backticks and an ampersand.
  std::string link = "https://x.example/$(touch${IFS}pwned);echo`id`&a=1";
  EXPECT_TRUE(SystemBrowser::OpenUrl(link));
  // OpenUrl may return before the stub has finished, so wait up to 500 x 10 ms = 5 s for its file.
  for (int i = 0; i < 500 && !fs::exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(FileIo::ReadAll(out, 4096), "1|" + link);
  EXPECT_FALSE(fs::exists("pwned"));
  EXPECT_FALSE(fs::exists(dir.Path() / "pwned"));
  EXPECT_TRUE(SystemBrowser::Recorded().empty());
}

TEST_F(SystemBrowserTest, LaunchWithoutLauncherFails) {
  // The temporary directory is empty here, so no xdg-open can be found.
  setenv("PATH", dir.Path().c_str(), 1);
  SystemBrowser::SetMode(SystemBrowser::Mode::Launch);
  Log::ClearHistory();
  EXPECT_FALSE(SystemBrowser::OpenUrl("https://x.example/secret-ref"));
  // The failure logs one message, which must leave out the link's path. The size is asserted first
  // because the next line indexes the history.
  ASSERT_EQ(Log::History().size(), 1u);
  EXPECT_EQ(Log::History()[0].message.find("secret-ref"), std::string::npos);
}

}  // namespace
}  // namespace tuvari
