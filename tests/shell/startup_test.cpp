/*
 * These tests start the application and check how it begins. A second copy is turned away while
 * the first keeps its single-instance lock. An unopenable lock file lets the program run unguarded
 * with one line on standard error. A missing cards or pic folder ends the program with a message.
 * The first start stores today's date as the reminder setting, and a due reminder asks a question.
 * The splash screen's Continue button appears only after its timer. The Startup fixture points
 * instance locks at the test's temporary folder and records quits, and each test inspects
 * messages, quit counts, loaded forms, settings and opened pages after StartApplication.
 */
#include "platform/application.h"
#include "platform/settingsstore.h"
#include "shell/frmFront.h"
#include "shell/frmOpen.h"
#include "shell/startup.h"
#include "shell/textshift.h"
#include "shell/weblinks_urls.h"
#include "support/environment.h"
#include "support/filefaults.h"
#include "support/stderrcapture.h"
#include "support/windowtest.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

namespace {
// The message expected when either folder is missing; \r separates its two lines.
const QString kMissingFolders = QStringLiteral("Cards or Spread Pictures are missing.\rPlease Reinstall Software.");

// Reads the Duration setting under the executable's name, with the key encoded by EncodeText as
// the program stores it. It gives no value when nothing has been stored.
std::optional<QByteArray> StoredReminder() {
    return platform::GetSetting(platform::ExecutableName(), QStringLiteral("Settings"), EncodeText("Duration")).value;
}

class Startup : public WindowTest {
protected:
    // Instance locks live in the test's temporary folder for the fixture's life.
    Startup() : locks(temp.path()) {}

    // A program folder holding only the named sub-folders.
    QString ProgramFolderWith(const QStringList& folders) {
        const QString folder = temp.path() + QStringLiteral("/program");
        for (const QString& sub : folders) QDir().mkpath(folder + QLatin1Char('/') + sub);
        // The program folder is made after its sub-folders, so it exists even when the list is
        // empty.
        QDir().mkpath(folder);
        return folder;
    }

    QuitRecorder quit;
    ScopedInstanceLockFolder locks;
};

TEST_F(Startup, ASecondInstanceIsRefusedAndLeavesTheFirstAndTheSettingsAlone) {
    // Holding the lock first makes StartApplication the second copy.
    platform::SingleInstanceLock first(platform::ExecutableName(), temp.path());
    ASSERT_TRUE(first.acquired());

    StderrCapture said;
    StartApplication();

    // The refusal writes nothing to standard error, loads no form and opens no page.
    EXPECT_EQ(said.text(), QByteArray());
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, "Application is already running");
    EXPECT_EQ(messages.shown()[0].icon, MsgIcon::Information);
    EXPECT_EQ(messages.shown()[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(quit.ends(), 1);
    EXPECT_TRUE(platform::LoadedForms().empty());
    // No reminder date is stored, so the refusal comes before the date would be written.
    EXPECT_FALSE(StoredReminder().has_value());
    EXPECT_TRUE(browser.opened().isEmpty());
    // The first instance still holds its lock.
    platform::SingleInstanceLock third(platform::ExecutableName(), temp.path());
    // The first lock is still held, so a third attempt fails as well.
    EXPECT_FALSE(third.acquired());
}

TEST_F(Startup, ASecondInstanceAsksNoReminderEvenWhenOneIsDue) {
    // A stored date 40 days back makes a reminder due. The second copy must neither ask it nor
    // change the stored value.
    platform::SaveSetting(platform::ExecutableName(), "Settings", EncodeText("Duration"),
                          EncodeText(QDate::currentDate().addDays(-40).toString("yyyy-MM-dd").toLatin1()));
    const auto before = StoredReminder();
    platform::SingleInstanceLock first(platform::ExecutableName(), temp.path());

    StartApplication();

    EXPECT_EQ(messages.texts(), QStringList{"Application is already running"});
    EXPECT_EQ(StoredReminder(), before);
}

// A folder standing for one user's own runtime folder.
QString UserFolder(const QString& path) {
    QDir().mkpath(path);
    ::chmod(QFile::encodeName(path).constData(), 0700);
    return path;
}

// The other user's copy locks under runtime-other. Once XDG_RUNTIME_DIR points at runtime-own, the
// start finds no lock held there and goes on.
TEST_F(Startup, AnotherUsersRunningCopyDoesNotTurnThisUserAway) {
    const QString otherUser = UserFolder(temp.path() + QStringLiteral("/runtime-other"));
    const QString thisUser = UserFolder(temp.path() + QStringLiteral("/runtime-own"));
    ScopedEnvironmentVariable runtime("XDG_RUNTIME_DIR", QFile::encodeName(otherUser));
    platform::SingleInstanceLock othersCopy(platform::ExecutableName());
    ASSERT_TRUE(othersCopy.acquired());

    runtime.set(QFile::encodeName(thisUser));
    ScopedInstanceLockFolder usersOwn{QString()};  // no folder chosen: the user's own, as in the program
    StartApplication();

    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(quit.ends(), 0);
    EXPECT_TRUE(platform::IsLoaded<frmOpen>());
    // This user's copy now holds this user's lock.
    platform::SingleInstanceLock secondOwn(platform::ExecutableName());
    // heldElsewhere being true shows that the started copy now holds the lock in this user's own
    // folder.
    EXPECT_TRUE(secondOwn.heldElsewhere());
}

struct LeftLockCase {
    const char* name;
    mode_t fileMode;
    mode_t folderMode;
    bool guarded;  // the started copy holds the lock, else it says on standard error why not
};
void PrintTo(const LeftLockCase& c, std::ostream* os) { *os << c.name; }

class LeftLock : public Startup, public ::testing::WithParamInterface<LeftLockCase> {};

TEST_P(LeftLock, DoesNotTurnTheStartAway) {
    // The permission cases below mean something only when the permission bits are enforced.
    ASSERT_TRUE(filefaults::HonourPermissionBits());
    const QString folder = UserFolder(temp.path() + QStringLiteral("/locks"));
    const QString lockFile = folder + QLatin1Char('/') + platform::ExecutableName() + QStringLiteral(".lock");
    {
        QFile left(lockFile);
        ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    }
    // Modes are set after the empty lock file exists and are restored when the scopes end. With
    // file 0644 in a 0500 folder, the file still opens and the lock is held. With file 0000,
    // opening fails with EACCES.
    filefaults::ScopedMode fileMode(lockFile, GetParam().fileMode);
    filefaults::ScopedMode folderMode(folder, GetParam().folderMode);
    ScopedInstanceLockFolder lockedFolder(folder);

    StderrCapture said;
    StartApplication();

    // This is the one standard-error line expected when the lock file cannot be opened; the
    // program then runs on.
    const QString unguarded = platform::ExecutableName() +
                              QStringLiteral(": no single-instance lock could be had (cannot open ") + lockFile +
                              QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(EACCES)) +
                              QStringLiteral("); running without it\n");
    EXPECT_EQ(QString::fromLocal8Bit(said.text()), GetParam().guarded ? QString() : unguarded);
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(quit.ends(), 0);
    ASSERT_TRUE(platform::IsLoaded<frmOpen>());
    EXPECT_TRUE(platform::Peek<frmOpen>()->isVisible());
    platform::SingleInstanceLock second(platform::ExecutableName(), folder);
    EXPECT_EQ(second.heldElsewhere(), GetParam().guarded);
}

// A lock file that cannot be opened leaves the program unguarded rather than shut out.
INSTANTIATE_TEST_SUITE_P(Leftovers, LeftLock,
                         ::testing::Values(LeftLockCase{"InAReadOnlyFolder", 0644, 0500, true},
                                           LeftLockCase{"ThatCannotBeOpened", 0000, 0700, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FolderCase {
    const char* name;
    QStringList present;
};
void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }

class MissingFolder : public Startup, public ::testing::WithParamInterface<FolderCase> {};

// Each case lacks at least one of cards and pic. The message is shown once with Information and
// Ok, the program ends, and no window loads.
TEST_P(MissingFolder, ShowsTheTwoLineMessageAndEnds) {
    platform::ScopedProgramFolder folder(ProgramFolderWith(GetParam().present));

    StartApplication();

    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, kMissingFolders);
    EXPECT_EQ(messages.shown()[0].icon, MsgIcon::Information);
    EXPECT_EQ(messages.shown()[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(quit.ends(), 1);
    EXPECT_FALSE(platform::IsLoaded<frmOpen>());
    EXPECT_FALSE(platform::IsLoaded<frmFront>());
}

INSTANTIATE_TEST_SUITE_P(Folders, MissingFolder,
                         ::testing::Values(FolderCase{"OnlyPic", {"pic"}}, FolderCase{"OnlyCards", {"cards"}},
                                           FolderCase{"Neither", {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Folders that exist but are empty are enough to reach the splash screen.
TEST_F(Startup, EmptyPictureFoldersAreEnoughForTheSplash) {
    platform::ScopedProgramFolder folder(ProgramFolderWith({"cards", "pic"}));

    StartApplication();

    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(quit.ends(), 0);
    ASSERT_TRUE(platform::IsLoaded<frmOpen>());
    EXPECT_TRUE(platform::Peek<frmOpen>()->isVisible());
}

TEST_F(Startup, TheFirstStartStoresTodayAndTheSplashAsksNothingMore) {
    StartApplication();

    EXPECT_TRUE(messages.shown().empty());
    // The stored value is encoded, so it is decoded before being compared with today's date in
    // yyyy-MM-dd form.
    EXPECT_EQ(DecodeText(StoredReminder().value_or("")), QDate::currentDate().toString("yyyy-MM-dd").toLatin1());
    EXPECT_TRUE(platform::IsLoaded<frmOpen>());
}

TEST_F(Startup, ADueReminderIsAskedOnceAndYesOpensTheDownloadPage) {
    // A date 30 days back counts as due. Answering Yes opens the download page, and the splash
    // screen is still shown afterwards.
    platform::SaveSetting(platform::ExecutableName(), "Settings", EncodeText("Duration"),
                          EncodeText(QDate::currentDate().addDays(-30).toString("yyyy-MM-dd").toLatin1()));
    messages.setNextAnswer(MsgResult::Yes);

    StartApplication();

    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(browser.opened(), QStringList{PageAddress("download-web-page")});
    ASSERT_TRUE(platform::IsLoaded<frmOpen>());
    EXPECT_TRUE(platform::Peek<frmOpen>()->isVisible());
}

enum class Press { Enter, Click };

// The Continue button is pressed either with the Return key on the splash screen or by clicking
// it, one way per instance.
class ContinueButton : public Startup, public ::testing::WithParamInterface<Press> {
protected:
    void press(frmOpen* splash) {
        if (GetParam() == Press::Enter) {
            QTest::keyClick(splash, Qt::Key_Return);
        } else {
            QTest::mouseClick(&splash->cmdContd, Qt::LeftButton);
        }
    }
};

TEST_P(ContinueButton, IsHiddenBeforeTheTimerAndOpensTheQuerentWindowAfter) {
    StartApplication();
    frmOpen* splash = platform::Peek<frmOpen>();
    ASSERT_NE(splash, nullptr);
    // The timer is running, and Continue is hidden and disabled until it fires.
    EXPECT_TRUE(splash->Timer1.isActive());
    EXPECT_FALSE(splash->cmdContd.isVisible());
    EXPECT_FALSE(splash->cmdContd.isEnabled());

    // This press comes before the timer, so it must change nothing.
    press(splash);
    EXPECT_TRUE(platform::IsLoaded<frmOpen>());
    EXPECT_FALSE(platform::IsLoaded<frmFront>());

    // Calling the tick handler directly stands for the timer firing: Continue becomes visible and
    // enabled.
    splash->Timer1_Timer();
    EXPECT_TRUE(splash->cmdContd.isVisible());
    EXPECT_TRUE(splash->cmdContd.isEnabled());
    splash->Timer1_Timer();  // later ticks change nothing
    EXPECT_TRUE(splash->cmdContd.isVisible());

    // The second press unloads the splash screen and shows the querent window without ending the
    // program.
    press(splash);
    EXPECT_FALSE(platform::IsLoaded<frmOpen>());
    ASSERT_TRUE(platform::IsLoaded<frmFront>());
    EXPECT_TRUE(platform::Peek<frmFront>()->isVisible());
    EXPECT_EQ(quit.ends(), 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, ContinueButton, ::testing::Values(Press::Enter, Press::Click),
                         [](const auto& info) { return info.param == Press::Enter ? "Enter" : "Click"; });

TEST_F(Startup, TheTimerRevealsContinueByItself) {
    StartApplication();
    frmOpen* splash = platform::Peek<frmOpen>();
    ASSERT_NE(splash, nullptr);
    // A 1 ms interval restarts the real timer, so its own tick reveals Continue within qWaitFor's
    // wait.
    splash->Timer1.setInterval(1);
    splash->Timer1.start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return splash->cmdContd.isVisible(); }));
    EXPECT_TRUE(splash->cmdContd.isEnabled());
}

}  // namespace
