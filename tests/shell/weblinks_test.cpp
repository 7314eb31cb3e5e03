/*
 * Each page entry point must open its one address in the fixture's recorded browser with no
 * message shown. OpenWebAddress must open strReferUrl's text unchanged on every call. The exit
 * screen's link must open its page once per click. A link label must raise Click only for a left
 * press and release that both fall inside it.
 */
#include "shell/frmNagScreen2.h"
#include "shell/modHelp.h"
#include "shell/modTellAFriend.h"
#include "shell/navigation.h"
#include "shell/startup.h"
#include "shell/windowparts.h"
#include "support/windowtest.h"

#include <QTest>

namespace {
// Pairs an opening function with the exact address it must hand to the browser; name also becomes
// the test name's suffix and what PrintTo shows.
struct LinkCase {
    const char* name;
    void (*open)();
    const char* address;
};
void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

class WebLinks : public WindowTest, public ::testing::WithParamInterface<LinkCase> {};

// The browser must have received exactly this one address, so a second open or an altered address
// fails the case, as does any message box.
TEST_P(WebLinks, OpenTheirPageOnTheMakersSite) {
    GetParam().open();
    EXPECT_EQ(browser.opened(), QStringList{GetParam().address});
    EXPECT_TRUE(messages.shown().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Pages, WebLinks,
    ::testing::Values(
        LinkCase{"Home", OpenHomePage, "https://www.corvantelle.example/vezor-adarizu-dudiruvo/ssd.php?page=home-page"},
        LinkCase{"Donate", OpenDonatePage, "https://www.corvantelle.example/vezor-adarizu-dudiruvo/ssd.php?page=donate"},
        LinkCase{"Help", OpenHelpWebPage,
                 "https://www.corvantelle.example/vezor-adarizu-dudiruvo/ssd.php?page=help-web-page"},
        LinkCase{"Download", OpenDownloadWebPage,
                 "https://www.corvantelle.example/vezor-adarizu-dudiruvo/ssd.php?page=download-web-page"},
        LinkCase{"FullyBranded", OpenFullyBrandedPage,
                 "https://www.corvantelle.example/vezor-adarizu-dudiruvo/ssd.php?page=fully-branded"},
        LinkCase{"Softwares", OpenSoftwaresPage,
                 "https://www.corvantelle.example/vezor-adarizu-dudiruvo/ssd.php?page=lunaveresoftwares"}),
    [](const auto& info) { return std::string(info.param.name); });

// A plain TEST without the WindowTest fixture, so it makes its own BrowserRecorder; the escaped
// %20 must pass through unaltered, and two calls must give two entries.
TEST(WebAddress, OpensTheAddressLastBuiltAsItStands) {
    platform::BrowserRecorder browser;
    strReferUrl() = QStringLiteral("https://www.corvantelle.example/x?a=%20b");
    OpenWebAddress();
    OpenWebAddress();
    EXPECT_EQ(browser.opened(), (QStringList{"https://www.corvantelle.example/x?a=%20b",
                                             "https://www.corvantelle.example/x?a=%20b"}));
}

class LinkClicks : public WindowTest {
protected:
    QuitRecorder quit;
};

// Two clicks in a row on the exit screen's lblGoToHome must both reach the browser, so the second
// click is not swallowed.
TEST_F(LinkClicks, TwoQuickClicksOpenThePageTwice) {
    frmNagScreen2* screen = ShownExitScreen();
    ASSERT_NE(screen, nullptr);
    QTest::mouseClick(&screen->lblGoToHome, Qt::LeftButton);
    QTest::mouseClick(&screen->lblGoToHome, Qt::LeftButton);
    const QString page = "https://www.corvantelle.example/vezor-adarizu-dudiruvo/ssd.php?page=lunaveresoftwares";
    EXPECT_EQ(browser.opened(), (QStringList{page, page}));
}

// The press at (5,5) is released at (150,5), outside the 100-pixel-wide label, and the right click
// uses another button, so neither counts; a plain left click then counts once.
TEST_F(LinkClicks, APressThatLeavesTheLabelOrARightClickOpensNothing) {
    windowparts::LinkLabel label(QStringLiteral("Click here"));
    label.resize(100, 20);
    label.show();
    int clicks = 0;
    QObject::connect(&label, &windowparts::LinkLabel::Click, [&] { ++clicks; });
    QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(150, 5));
    QTest::mouseClick(&label, Qt::RightButton);
    EXPECT_EQ(clicks, 0);
    QTest::mouseClick(&label, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
