/*
 * Checks which links may be handed to the browser and what is kept of them. A link passes
 * checkBrowserUrl first, then goes to the launcher, and is added to openedURLs once it has been
 * opened. A fake launcher stands at the end of that path, so no browser starts, and captured log
 * lines show the refusals.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/platform/platform.hpp"
#include "engine/platform/url_check.hpp"

namespace engine {
namespace {

// Counts what reaches the launcher, and can pretend the browser failed to start.
struct FakeLauncher : UrlLauncher {
    std::vector<std::string> started;
    bool succeed = true;
    bool launch(const std::string& url) override {
        // Recorded before the result is returned, so a launch that fails is counted too.
        started.push_back(url);
        return succeed;
    }
};

TEST(OpenUrl, HttpAndHttpsLinksReachTheLauncher) {
    const char* links[] = {
        "http://example.com",
        "https://example.com/privacy-policy.html",
        "HTTPS://Example.COM/Path?q=1&r=two#frag",
        "HtTp://example.com:8080/x",
        "https://play.google.com/store/apps/dev?id=5700313618786177705",
        "https://example.com/a%20b",
        "https://[2001:db8::1]:443/",
        // Shell syntax is plain data in an argument list.
        "https://example.com/q?a=$(id)&b='x';exit",
    };
    // Alive for the whole loop, so the last check covers the log lines of all the links.
    LogCapture log;
    auto launcher = std::make_shared<FakeLauncher>();
    Platform p(launcher, std::make_shared<FixedClock>());
    for (const char* link : links) {
        EXPECT_TRUE(checkBrowserUrl(link).ok) << link << ": " << checkBrowserUrl(link).reason;
        EXPECT_TRUE(p.openURL(link)) << link;
    }
    // Same order and same text: the mixed-case scheme and host must arrive as written, not
    // normalised.
    EXPECT_EQ(launcher->started, std::vector<std::string>(std::begin(links), std::end(links)));
    EXPECT_EQ(p.openedURLs(), launcher->started);
    EXPECT_FALSE(log.contains("refused"));
}

TEST(OpenUrl, EverythingElseIsRefusedWithALogLine) {
    struct Case {
        // A std::string because one link contains a NUL. Its explicit length of 21 is 19
        // characters, the NUL and the "x"; a C string would end at the NUL and look like a valid
        // link.
        std::string link;
        // A fragment to be found in the verdict's reason, not the whole text.
        const char* reason;
    };
    // A link with a scheme but no "//" counts as having no host, while one without a scheme is
    // relative. Text before an "@" is a user name, so the real host is what follows it. Port 99999
    // is above the highest possible, 65535.
    const Case cases[] = {
        {"", "empty"},
        {"file:///etc/passwd", "scheme 'file'"},
        {"javascript:alert(1)", "scheme 'javascript'"},
        {"mailto:someone@example.com", "scheme 'mailto'"},
        {"ftp://example.com/file", "scheme 'ftp'"},
        {"httpx://example.com", "scheme 'httpx'"},
        {"http://", "no host"},
        {"https:///path", "no host"},
        {"http://:80/", "no host"},
        {"http:example.com", "no host"},
        {"/relative/path", "relative"},
        {"example.com/page", "relative"},
        {"http://example.com/a b", "space"},
        {"http://example.com/\nINFO fake line", "control"},
        {"http://exa\tmple.com", "control"},
        {std::string("http://example.com/\0x", 21), "control"},
        {"https://example.com/\x7f", "control"},
        {"https://example.com/caf\xc3\xa9", "non-ASCII"},
        {"https://example.com/<script>", "'<'"},
        {"https://example.com\\@evil.example", "'\\'"},
        {"https://store.example@evil.example/", "user name"},
        {"https://example.com/%zz", "percent"},
        {"https://example.com/%4", "percent"},
        {"http://example.com:99999/", "port"},
        {"http://example.com:80x/", "port"},
        {"http://exa!mple.com/", "host"},
    };
    auto launcher = std::make_shared<FakeLauncher>();
    Platform p(launcher, std::make_shared<FixedClock>());
    for (const Case& c : cases) {
        // A new capture for each link, so the count of one refusal belongs to this link alone.
        LogCapture log;
        const UrlVerdict v = checkBrowserUrl(c.link);
        EXPECT_FALSE(v.ok) << c.link;
        EXPECT_NE(v.reason.find(c.reason), std::string::npos) << c.link << ": " << v.reason;
        EXPECT_FALSE(p.openURL(c.link)) << c.link;
        ASSERT_EQ(log.count("openURL refused"), 1) << c.link;
        // The link is escaped in the log, so it cannot start a line of its own.
        for (const std::string& line : log.lines())
            EXPECT_EQ(line.find_first_of("\n\t"), std::string::npos) << line;
    }
    // A refused link leaves no trace beyond the log: it is neither launched nor remembered.
    EXPECT_TRUE(launcher->started.empty());
    EXPECT_TRUE(p.openedURLs().empty());
}

TEST(OpenUrl, HeadlessRecordsAndALauncherThatFailsIsReported) {
    // With no launcher set, opening a link succeeds and only records it.
    Platform headless;
    EXPECT_TRUE(headless.openURL("https://example.com/more-games"));
    EXPECT_EQ(headless.openedURLs(), std::vector<std::string>{"https://example.com/more-games"});

    auto launcher = std::make_shared<FakeLauncher>();
    launcher->succeed = false;
    headless.setLauncher(launcher);
    EXPECT_FALSE(headless.openURL("https://example.com/feedback"));
    EXPECT_EQ(launcher->started.size(), 1u);
    // Still 1: the launcher was called for the second link but failed, so that link is not listed
    // as opened.
    EXPECT_EQ(headless.openedURLs().size(), 1u);
}

}  // namespace
}  // namespace engine
