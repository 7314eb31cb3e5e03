/*
 * Tests the exit screen's refer-a-friend form by filling its five boxes, pressing the submit
 * button and checking what follows. A refused send shows one critical message and opens no
 * address. An accepted send opens one address whose query carries the trimmed entries. The
 * ReferAFriend fixture shows the exit screen in SetUp and keeps a pointer to it, and every test
 * reads the message and browser recorders of WindowTest. Parameterised suites cover the form's
 * refusals, TellAFriend's own checks reached through the shared str values, and accepted address
 * shapes. Other suites cover encoding, blanks typed into the e-mail boxes, and placeholders that
 * go on focus and come back on leaving.
 */
#include "shell/frmNagScreen2.h"
#include "shell/modTellAFriend.h"
#include "shell/navigation.h"
#include "shell/startup.h"
#include "shell/typingtest.h"
#include "shell/weblinks_urls.h"
#include "support/windowtest.h"

#include <QClipboard>
#include <QTest>
#include <QUrl>

using platform::MsgIcon;

namespace {
// The address always starts with this page followed by "&taf1=". The encoding test cuts the query
// off by this string's length, because the page itself already holds a '?'.
const QString kReferPage = QStringLiteral(
    "https://www.corvantelle.example/vezor-adarizu-dudiruvo/ssd.php?page=lunavere-refer-a-friend");

// What the boxes hold when the form is sent; a null entry leaves the box as it is.
struct Entries {
    // The defaults pass every check of the form, so a case that changes one field tests only the
    // check for that field.
    QString name = "Ann Smith";
    QString email = "ann@mail.example";
    QString message = "Try this";
    QString friendName = "Bob Jones";
    QString friendEmail = "bob@mail.example";
};

// The query values of an address, in order, each decoded.
std::vector<std::pair<QString, QString>> QueryValues(const QString& address) {
    // If there is no '?', indexOf gives -1 and mid(0) keeps the whole address; a pair without '='
    // gives its whole text as both key and value.
    std::vector<std::pair<QString, QString>> values;
    const QString query = address.mid(address.indexOf('?') + 1);
    for (const QString& pair : query.split('&')) {
        const qsizetype eq = pair.indexOf('=');
        // Only percent escapes are decoded, and '+' stays a '+'; the bytes are then read as UTF-8,
        // so "%C3%AB" becomes "ë".
        values.emplace_back(pair.left(eq), QString::fromUtf8(QByteArray::fromPercentEncoding(pair.mid(eq + 1).toLatin1())));
    }
    return values;
}

class ReferAFriend : public WindowTest {
protected:
    // An ASSERT in SetUp stops the test before any step can use a null screen.
    void SetUp() override {
        screen = ShownExitScreen();
        ASSERT_NE(screen, nullptr);
    }
    // A null QString skips its box, so the placeholder stays; an empty "" is not null and empties
    // the box. The message goes through setTxtMessageText because txtMessage is not a QLineEdit.
    void fill(const Entries& e) {
        if (!e.name.isNull()) screen->txtName.setText(e.name);
        if (!e.email.isNull()) screen->txtEmail.setText(e.email);
        if (!e.message.isNull()) screen->setTxtMessageText(e.message);
        if (!e.friendName.isNull()) screen->txtFriendName.setText(e.friendName);
        if (!e.friendEmail.isNull()) screen->txtFriendEmail.setText(e.friendEmail);
    }
    // Clicks the real button so that the form's own checks run first.
    void send() { QTest::mouseClick(&screen->cmdSubmit, Qt::LeftButton); }
    // The order is name, e-mail, message, friend's name, friend's e-mail; Refusal compares this
    // list before and after a send.
    QStringList boxTexts() const {
        return {screen->txtName.text(), screen->txtEmail.text(), screen->txtMessageText(),
                screen->txtFriendName.text(), screen->txtFriendEmail.text()};
    }

    QuitRecorder quit;
    frmNagScreen2* screen = nullptr;
};

TEST_F(ReferAFriend, TheBoxesStartWithTheirPlaceholders) {
    // The message placeholder ends in "\r\n", and later tests show that this line break is sent
    // unchanged.
    EXPECT_EQ(boxTexts(), (QStringList{"Your Name", "Your Email Address", "Your Message\r\n", "Friend's Name",
                                       "Friend's Email Address"}));
    EXPECT_EQ(screen->cmdSubmit.text(), "Refer A Friend &Now");
}

struct RefusalCase {
    const char* name;
    Entries entries;
    const char* message;
};

// Prints the case by its name in failure output instead of as a byte dump.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

// Starts from the valid defaults and replaces the one field the pointer-to-member names, so
// With(&Entries::email, "") leaves the other four entries valid.
Entries With(QString Entries::*field, const QString& value) {
    Entries e;
    e.*field = value;
    return e;
}

class Refusal : public ReferAFriend, public ::testing::WithParamInterface<RefusalCase> {};

// A refusal leaves every box exactly as typed, neither trimmed nor cleared, and the exit screen
// stays shown.
TEST_P(Refusal, ShowsItsMessageAndSendsNothing) {
    fill(GetParam().entries);
    const QStringList before = boxTexts();
    send();
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, GetParam().message);
    EXPECT_EQ(messages.shown()[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(browser.opened().isEmpty());
    EXPECT_EQ(boxTexts(), before);
    EXPECT_TRUE(ExitScreenShown());
}

// All five are null, so fill changes no box and each one keeps its placeholder.
Entries Untouched() {
    Entries e;
    e.name = e.email = e.message = e.friendName = e.friendEmail = QString();
    return e;
}

// With both addresses empty they are equal, so the distinctness message wins over the format
// message that OneEmailEmpty gets.
Entries BothEmailsEmpty() {
    Entries e;
    e.email = e.friendEmail = "";
    return e;
}

// Both name and message fail, and the name's message is the one expected.
Entries NameAndMessageEmpty() {
    Entries e;
    e.name = e.message = "";
    return e;
}

// The cases pin the check order: distinct e-mails, compared after trimming, then the e-mail
// format, then name, message and friend's name. Untouched shows that a placeholder address fails
// the format check before its placeholder name is reached. The format needs both '@' and '.'.
// Blanks around a placeholder are ignored.
INSTANTIATE_TEST_SUITE_P(
    Checks, Refusal,
    ::testing::Values(
        RefusalCase{"BothEmailsEmpty", BothEmailsEmpty(), "Please Enter Distinct Email Addresses"},
        RefusalCase{"SameEmailTwice", With(&Entries::friendEmail, "  ann@mail.example "),
                    "Please Enter Distinct Email Addresses"},
        RefusalCase{"Untouched", Untouched(), "Please Enter Proper Email Address"},
        RefusalCase{"NoAtSign", With(&Entries::email, "ann.mail.example"), "Please Enter Proper Email Address"},
        RefusalCase{"FriendWithoutFullStop", With(&Entries::friendEmail, "bob@mail"),
                    "Please Enter Proper Email Address"},
        RefusalCase{"OneEmailEmpty", With(&Entries::email, ""), "Please Enter Proper Email Address"},
        RefusalCase{"NamePlaceholder", With(&Entries::name, "Your Name"), "Please Enter Your Name"},
        RefusalCase{"NamePlaceholderInBlanks", With(&Entries::name, "  Your Name  "), "Please Enter Your Name"},
        RefusalCase{"NameBlanks", With(&Entries::name, "   "), "Please Enter Your Name"},
        RefusalCase{"MessageEmptied", With(&Entries::message, ""), "Please Enter Your Message"},
        RefusalCase{"MessagePlaceholder", With(&Entries::message, " Your Message "), "Please Enter Your Message"},
        RefusalCase{"FriendNamePlaceholder", With(&Entries::friendName, "Friend's Name"),
                    "Please Enter Your Friend's Name"},
        RefusalCase{"FriendNameEmpty", With(&Entries::friendName, ""), "Please Enter Your Friend's Name"},
        RefusalCase{"FirstFailingFieldWins", NameAndMessageEmpty(), "Please Enter Your Name"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ModuleCase {
    const char* name;
    Entries entries;
    const char* message;
};
void PrintTo(const ModuleCase& c, std::ostream* os) { *os << c.name; }

class ModuleRefusal : public ReferAFriend, public ::testing::WithParamInterface<ModuleCase> {};

// The e-mail checks of TellAFriend itself, which the form's own checks normally pre-empt.
TEST_P(ModuleRefusal, TellAFriendChecksEveryFieldInOrder) {
    const Entries& e = GetParam().entries;
    strSenderName() = e.name;
    strSenderEmail() = e.email;
    strMessage() = e.message;
    strFriendName() = e.friendName;
    strFriendEmail() = e.friendEmail;
    TellAFriend();
    // Exactly one message, compared by text alone.
    EXPECT_EQ(messages.texts(), QStringList{GetParam().message});
    EXPECT_TRUE(browser.opened().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Fields, ModuleRefusal,
    ::testing::Values(ModuleCase{"SenderEmailEmpty", With(&Entries::email, ""), "Please Enter Your Email"},
                      ModuleCase{"SenderEmailPlaceholder", With(&Entries::email, "Your Email Address"),
                                 "Please Enter Your Email"},
                      ModuleCase{"FriendEmailPlaceholder", With(&Entries::friendEmail, "Friend's Email Address"),
                                 "Please Enter Your Friend's Email"},
                      ModuleCase{"FriendEmailBlanks", With(&Entries::friendEmail, "  "),
                                 "Please Enter Your Friend's Email"}),
    [](const auto& info) { return std::string(info.param.name); });

struct AcceptedCase {
    const char* name;
    const char* email;
    const char* friendEmail;
};
void PrintTo(const AcceptedCase& c, std::ostream* os) { *os << c.name; }

class Accepted : public ReferAFriend, public ::testing::WithParamInterface<AcceptedCase> {};

// Indices 2 and 5 are taf2 and taf5, because QueryValues lists page first and then taf1 to taf6.
TEST_P(Accepted, AddressesPassTheFormsChecks) {
    Entries e;
    e.email = GetParam().email;
    e.friendEmail = GetParam().friendEmail;
    fill(e);
    send();
    EXPECT_TRUE(messages.shown().empty());
    ASSERT_EQ(browser.opened().size(), 1);
    EXPECT_EQ(QueryValues(browser.opened()[0])[2].second, GetParam().email);
    EXPECT_EQ(QueryValues(browser.opened()[0])[5].second, GetParam().friendEmail);
}

// DifferOnlyInCase shows that the distinctness comparison is case-sensitive. The other two show
// that '@' and '.' may stand anywhere and in either order.
INSTANTIATE_TEST_SUITE_P(Addresses, Accepted,
                         ::testing::Values(AcceptedCase{"DifferOnlyInCase", "Ann@Mail.example", "ann@mail.example"},
                                           AcceptedCase{"FullStopBeforeAt", "a.b@c", "x@y.z"},
                                           AcceptedCase{"AtAndFullStopAtTheEnds", "@x.", ".y@"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReferAFriend, TheAddressCarriesTheTrimmedEntriesInOrder) {
    Entries e;
    // Leading and trailing blanks are trimmed both in the address and in strSenderName.
    e.name = "  Ann Smith ";
    fill(e);
    send();
    ASSERT_EQ(browser.opened().size(), 1);
    const QString address = browser.opened()[0];
    // page is the first query value, and taf1 follows at once.
    EXPECT_TRUE(address.startsWith(kReferPage + "&taf1="));
    const std::vector<std::pair<QString, QString>> expected = {
        {"page", "lunavere-refer-a-friend"},
        {"taf1", "Ann Smith"},
        {"taf2", "ann@mail.example"},
        {"taf3", "Try this"},
        {"taf4", "Bob Jones"},
        {"taf5", "bob@mail.example"},
        {"taf6", "https://www.corvantelle.example/vezor-adarizu-dudiruvo/"},
    };
    EXPECT_EQ(QueryValues(address), expected);
    // The opened address is also kept in strReferUrl.
    EXPECT_EQ(strReferUrl(), address);
    EXPECT_EQ(strSenderName(), "Ann Smith");
}

TEST_F(ReferAFriend, TheUntouchedMessageIsSentWithItsLineBreak) {
    Entries e;
    e.message = QString();
    fill(e);
    send();
    ASSERT_EQ(browser.opened().size(), 1);
    // The untouched placeholder, with its line break, is accepted as a message at send time.
    EXPECT_EQ(QueryValues(browser.opened()[0])[3].second, "Your Message\r\n");
    // The "&" on each side shows that CR and LF are escaped in place as %0D%0A.
    EXPECT_TRUE(browser.opened()[0].contains("&taf3=Your%20Message%0D%0A&"));
}

TEST_F(ReferAFriend, AwkwardValuesAreEncodedAndDecodeToExactlyWhatWasTyped) {
    Entries e;
    e.name = QString::fromUtf8("Zoë & Åsa = #1 + co");
    e.email = "a+b@x.example";
    e.message = QString::fromUtf8("Line one?\r\nLine two: 100% sure; ünïcødé €");
    e.friendName = QString::fromUtf8("Bob\tO'Brien-Łukasz");
    e.friendEmail = "b=c#d&e@y.example";
    fill(e);
    send();
    ASSERT_EQ(browser.opened().size(), 1);
    const QString address = browser.opened()[0];
    // Cutting at the page's length leaves only the appended part, beginning "&taf1=".
    const QString query = address.mid(kReferPage.size());
    // None of these may appear raw, or they would end, split or change a value in the query.
    for (const char c : {' ', '\r', '\n', '\t', '#', '+', '?', ';'}) {
        EXPECT_FALSE(query.contains(QLatin1Char(c))) << "raw character " << int(c);
    }
    const auto values = QueryValues(address);
    // page plus taf1 to taf6.
    ASSERT_EQ(values.size(), 7u);
    EXPECT_EQ(values[1].second, e.name);
    EXPECT_EQ(values[2].second, e.email);
    EXPECT_EQ(values[3].second, e.message);
    EXPECT_EQ(values[4].second, e.friendName);
    EXPECT_EQ(values[5].second, e.friendEmail);
    // A browser-side parser sees the same values.
    EXPECT_TRUE(QUrl(address, QUrl::StrictMode).isValid());
}

// A second press with one box changed opens a second address and updates the shared value, so
// nothing is cached from the first press.
TEST_F(ReferAFriend, EachPressBuildsTheAddressAnew) {
    fill(Entries{});
    send();
    screen->txtFriendName.setText("Carol");
    send();
    ASSERT_EQ(browser.opened().size(), 2);
    EXPECT_EQ(QueryValues(browser.opened()[1])[4].second, "Carol");
    EXPECT_EQ(strFriendName(), "Carol");
}

// Blanks typed into the e-mail boxes, by a key or within an input method's commit.
class EmailBlanks : public TypingTest {
protected:
    // Same setup as ReferAFriend, but on the TypingTest base, which provides Type, InputMethod and
    // WatchDeliveries.
    void SetUp() override {
        screen = ShownExitScreen();
        ASSERT_NE(screen, nullptr);
    }
    QuitRecorder quit;
    frmNagScreen2* screen = nullptr;
};

class BlankKey : public EmailBlanks, public ::testing::WithParamInterface<int> {
protected:
    // Parameter 0 selects the sender's e-mail box and 1 selects the friend's.
    QLineEdit& box() { return GetParam() == 0 ? screen->txtEmail : screen->txtFriendEmail; }
};

TEST_P(BlankKey, IsRefusedInTheEmailBoxes) {
    WatchDeliveries(messages);
    box().setText("");
    box().setFocus();
    Type(&box(), Qt::Key_A, {}, "a");
    Type(&box(), Qt::Key_Space, {}, " ");
    Type(&box(), Qt::Key_B, {}, "b");
    // The blank is dropped and the letters on both sides are kept.
    EXPECT_EQ(box().text(), "ab");
    // One blank gives exactly one critical message.
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, "Email Address Cannot Contain Space");
    EXPECT_EQ(messages.shown()[0].icon, MsgIcon::Critical);
}

INSTANTIATE_TEST_SUITE_P(Boxes, BlankKey, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "Email" : "FriendEmail"; });

// Each way runs against both e-mail boxes, starting from "ann". Committed blanks are dropped, and
// each one gives its own message: " 😀 " yields two messages and keeps the four-byte character
// whole. A predicted word is kept without its blank. Ctrl+V inserts the clipboard's "x y" with no
// message.
TEST_F(EmailBlanks, AreRefusedWithOneMessageEachOnceTheKeyOrTheCommitHasBeenDelivered) {
    const struct {
        const char* what;
        const char* preedit;  // UTF-8: what the input method shows while it waits
        std::function<void(QLineEdit*, InputMethod&)> typed;
        const char* after;  // UTF-8: the box's text after it, which starts from "ann"
        int refused;        // the messages
    } ways[] = {
        {"the blank key", "", [](QLineEdit* box, InputMethod&) { Type(box, Qt::Key_Space, {}, " "); }, "ann", 1},
        {"a blank within a commit", "", [](QLineEdit*, InputMethod& method) { method.commit("x y"); }, "annxy", 1},
        {"two blanks and a character beyond 16 bits", "",
         [](QLineEdit*, InputMethod& method) { method.commit(QString::fromUtf8(" \U0001F600 ")); }, "ann\U0001F600",
         2},
        // A word predictor (IBus's typing booster) commits the word with the blank that ended it.
        {"a word with its blank", "mail", [](QLineEdit*, InputMethod& method) { method.commit("mail "); }, "annmail",
         1},
        {"Ctrl+V pasting a blank", "",
         [](QLineEdit* box, InputMethod&) { Type(box, Qt::Key_V, Qt::ControlModifier, "\x16"); }, "annx y", 0},
    };
    for (QLineEdit* box : {&screen->txtEmail, &screen->txtFriendEmail}) {
        // The box not under test; focus starts there, so putting focus back into the tested box is
        // a change the test can observe.
        QLineEdit* other = box == &screen->txtEmail ? &screen->txtFriendEmail : &screen->txtEmail;
        for (const auto& way : ways) {
            SCOPED_TRACE(way.what);
            box->setText("ann");
            // Reset on each pass so that every way starts from the same text and clipboard.
            QApplication::clipboard()->setText("x y");
            other->setFocus();
            platform::MessageBoxRecorder recorder;
            InputMethod method(box);
            // The callback moves the input method's focus on each delivery, but stops doing so
            // once five message boxes have been open at once.
            WatchDeliveries(recorder, [&] {
                if (recorder.mostOpenAtOnce() < 5) method.focusMoved();
            });

            // Shows a preedit only when the way has one; an empty string's first byte is '\0'.
            if (*way.preedit) method.preedit(QString::fromUtf8(way.preedit));
            way.typed(box, method);
            // Lets work deferred past the delivery run before the checks.
            QCoreApplication::processEvents();

            EXPECT_EQ(openedInDelivery.join('|').toStdString(), "") << "opened inside the delivery";
            // Cleared on each pass so the next way is judged on its own.
            openedInDelivery.clear();
            EXPECT_EQ(box->text().toStdString(), way.after);
            // QStringList(n, s) holds n copies of s, so a count of 0 expects no message.
            EXPECT_EQ(recorder.texts(), QStringList(way.refused, "Email Address Cannot Contain Space"));
            EXPECT_LE(recorder.mostOpenAtOnce(), 1) << "a message opened from inside another";
            for (const auto& shown : recorder.shown()) EXPECT_EQ(shown.icon, MsgIcon::Critical);
            // Only a refusal is checked for the focus, which must come back to the box after the
            // message.
            if (way.refused > 0) EXPECT_EQ(screen->focusWidget(), box) << "the focus is not back in the box";
        }
    }
}

TEST_F(ReferAFriend, BlanksAreTypedIntoTheOtherBoxesAndPastedOnesReachTheEmailBoxes) {
    screen->txtName.setText("");
    // Typed blanks go into the name box.
    QTest::keyClicks(&screen->txtName, "a b");
    EXPECT_EQ(screen->txtName.text(), "a b");
    screen->txtEmail.setText("");
    // insert stands in for a paste, and a pasted blank reaches an e-mail box with no message.
    screen->txtEmail.insert("x y@z.example");  // as a paste does
    EXPECT_EQ(screen->txtEmail.text(), "x y@z.example");
    EXPECT_TRUE(messages.shown().empty());
}

struct PlaceholderCase {
    const char* name;
    // A captureless lambda converts to this function pointer, so each case reaches its box on the
    // screen SetUp shows.
    QWidget* (*box)(frmNagScreen2&);
    const char* placeholder;
};
void PrintTo(const PlaceholderCase& c, std::ostream* os) { *os << c.name; }

class Placeholder : public ReferAFriend, public ::testing::WithParamInterface<PlaceholderCase> {
protected:
    // Activating the window makes focus changes deliver focus events. Starting on cmdClose means
    // that entering a box is a real change of focus.
    void SetUp() override {
        ReferAFriend::SetUp();
        screen->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
        screen->cmdClose.setFocus(Qt::TabFocusReason);
    }
    // txtMessage is read through txtMessageText; every other box here is a QLineEdit.
    QString text(QWidget* w) {
        if (w == &screen->txtMessage) return screen->txtMessageText();
        return static_cast<QLineEdit*>(w)->text();
    }
    void setText(QWidget* w, const QString& t) {
        if (w == &screen->txtMessage) {
            screen->setTxtMessageText(t);
        } else {
            static_cast<QLineEdit*>(w)->setText(t);
        }
    }
    void enter(QWidget* w) { w->setFocus(Qt::TabFocusReason); }
    void leave() { screen->cmdClose.setFocus(Qt::TabFocusReason); }
};

TEST_P(Placeholder, GoesOnFocusAndComesBackWhenLeftEmpty) {
    QWidget* w = GetParam().box(*screen);
    const QString placeholder = GetParam().placeholder;
    // The placeholder here has no trailing line break, and it is cleared on entry.
    setText(w, placeholder);
    enter(w);
    EXPECT_EQ(text(w), "");
    leave();
    EXPECT_EQ(text(w), placeholder);

    // A box holding only blanks counts as empty and gets its placeholder back.
    setText(w, "   ");
    enter(w);
    leave();
    EXPECT_EQ(text(w), placeholder);

    // Typed text is kept through entry and leaving.
    setText(w, "typed");
    enter(w);
    leave();
    EXPECT_EQ(text(w), "typed");
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, Placeholder,
    ::testing::Values(
        PlaceholderCase{"Name", [](frmNagScreen2& s) -> QWidget* { return &s.txtName; }, "Your Name"},
        PlaceholderCase{"Email", [](frmNagScreen2& s) -> QWidget* { return &s.txtEmail; }, "Your Email Address"},
        PlaceholderCase{"FriendEmail", [](frmNagScreen2& s) -> QWidget* { return &s.txtFriendEmail; },
                        "Friend's Email Address"},
        PlaceholderCase{"FriendName", [](frmNagScreen2& s) -> QWidget* { return &s.txtFriendName; }, "Friend's Name"},
        PlaceholderCase{"Message", [](frmNagScreen2& s) -> QWidget* { return &s.txtMessage; }, "Your Message"}),
    [](const auto& info) { return std::string(info.param.name); });

// The untouched message, with its "\r\n", keeps its text when Tab brings focus into it, unlike the
// placeholder without the line break.
TEST_F(ReferAFriend, TheUntouchedMessageKeepsItsTextOnFocusAndTabReachesIt) {
    screen->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
    screen->txtFriendName.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&screen->txtFriendName, Qt::Key_Tab);
    EXPECT_TRUE(screen->txtMessage.hasFocus());
    EXPECT_EQ(screen->txtMessageText(), "Your Message\r\n");
}

TEST_F(ReferAFriend, AMessageBoxTakingTheFocusLeavesTheBoxAlone) {
    screen->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
    screen->txtName.setFocus(Qt::TabFocusReason);
    // Entering the box has already cleared its placeholder.
    ASSERT_EQ(screen->txtName.text(), "");
    // A focus-out for ActiveWindowFocusReason does not put the placeholder back.
    QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(&screen->txtName, &out);
    EXPECT_EQ(screen->txtName.text(), "");
}

}  // namespace
