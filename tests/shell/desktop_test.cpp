// The program on the desktop: the id that names its desktop entry, windows of a fixed size
// that a title bar's maximise button (Qt draws one on every window on Wayland) cannot fill the
// screen with, and the windows that can be maximised (the report window and Qt's file dialogs),
// maximised, coming back so from their title bar's minimise (and staying as the user leaves them
// after that).
#include "platform/filedialog.h"
#include "shell/everywindow.h"
#include "support/windowtest.h"

#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <qpa/qwindowsysteminterface.h>
#include <set>
#include <string>

namespace {

class Desktop : public WindowTest {
protected:
    Desktop() { SetUpApplication(); }
};

// The windows that have a maximise button; every other one has a fixed size.
const std::set<std::string> kMaximisable = {"ReportWithTheCardTableOfEveryCardNumber"};

class MaximiseButton : public Desktop, public ::testing::WithParamInterface<WindowCase> {};

// Lets the window system's events and what they queued run, a few rounds.
void Settle() {
    for (int round = 0; round < 5; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// A window that can be maximised, opened as the user meets it and handed to the case while it
// is on the screen.
struct MaximisableWindow {
    const char* name;
    bool shownMaximised;
    std::function<void(const std::function<void(QWidget*)>& run)> open;
};
void PrintTo(const MaximisableWindow& w, std::ostream* os) { *os << w.name; }

// The report window as a reading shows it, maximised.
frmMDI* ShownReportWindow() {
    ShowQuerentWindow();
    ShowReportWindow();
    Settle();
    return platform::Peek<frmMDI>();
}

void OpenReportWindow(const std::function<void(QWidget*)>& run) { run(ShownReportWindow()); }

// Qt's save dialog, opened by the report window's "&Save"; it is not maximised at first. The
// case runs inside the dialog's own event loop, then the dialog is cancelled.
void OpenSaveDialog(const std::function<void(QWidget*)>& run) {
    frmMDI* report = ShownReportWindow();
    const platform::QtFileDialogs shown;
    bool ran = false;
    QTimer::singleShot(0, [&] {
        QFileDialog* dialog = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* found = qobject_cast<QFileDialog*>(widget); found && found->isVisible()) dialog = found;
        }
        if (!dialog) return;
        ran = true;
        run(dialog);
        dialog->reject();
    });
    report->cmdSave->click();
    EXPECT_TRUE(ran) << "no file dialog showed";
}

const MaximisableWindow kMaximisableWindows[] = {
    {"ReportWindow", true, OpenReportWindow},
    {"SaveDialog", false, OpenSaveDialog},
};

// How the window goes away and comes back, as the window system reports it.
struct MinimiseCase {
    const char* name;
    bool unmaximiseFirst;  // the window left unmaximised (the title bar's restore button pressed)
    // After the title bar's minimise (which asks for the minimised state alone): what the window
    // system reports the window's state to be, first at once and then when it comes back.
    Qt::WindowStates reportedAtMinimise;
    Qt::WindowStates reportedOnReturn;
    bool maximisedAfter;
    // Then the title bar's restore button pressed, and the user switches away and back.
    bool restoredThenReactivated = false;
};
void PrintTo(const MinimiseCase& c, std::ostream* os) { *os << c.name; }

const MinimiseCase kMinimiseCases[] = {
    // Qt's Wayland plugin: the window at once reported normal (and asked of the compositor to be
    // unmaximised); GNOME's compositor brings it back at its normal size.
    {"MaximisedOnWaylandComesBackMaximised", false, Qt::WindowNoState, Qt::WindowNoState, true},
    // X11: the window manager keeps the window maximised while it is minimised.
    {"MaximisedOnX11ComesBackMaximised", false, Qt::WindowMinimized, Qt::WindowMaximized, true},
    {"UnmaximisedOnWaylandComesBackAtItsSize", true, Qt::WindowNoState, Qt::WindowNoState, false},
    {"UnmaximisedOnX11ComesBackAtItsSize", true, Qt::WindowMinimized, Qt::WindowNoState, false},
    // Back maximised, then restored: a later activation leaves it at its restored size.
    {"RestoredOnWaylandAfterComingBackMaximisedStaysRestored", false, Qt::WindowNoState, Qt::WindowNoState, true,
     true},
    {"RestoredOnX11AfterComingBackMaximisedStaysRestored", false, Qt::WindowMinimized, Qt::WindowMaximized, true,
     true},
};

// A window's place as a failure shows it.
std::string Place(const QRect& r) {
    return std::to_string(r.width()) + "x" + std::to_string(r.height()) + " at " + std::to_string(r.x()) + "," +
           std::to_string(r.y());
}

class MinimiseButton : public Desktop,
                       public ::testing::WithParamInterface<std::tuple<MaximisableWindow, MinimiseCase>> {};

}  // namespace

TEST_F(Desktop, TheApplicationNamesItsDesktopEntryAndEndsOnlyWhenItQuits) {
    EXPECT_EQ(QGuiApplication::desktopFileName(), "example.corvantelle.VezorAdarizuDudiruvo");
    EXPECT_FALSE(QGuiApplication::quitOnLastWindowClosed());
}

TEST_P(MaximiseButton, PutsOnlyAWindowWithAMaximiseButtonInTheMaximisedState) {
    QWidget* window = OpenFresh(GetParam());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const bool maximisable = kMaximisable.count(GetParam().name) > 0;
    if (maximisable) {
        window->showNormal();
        Settle();
    }
    const QRect before = window->geometry();
    ASSERT_FALSE(window->windowState() & Qt::WindowMaximized);

    // What the title bar's button does, and what the window system makes of it.
    window->windowHandle()->setWindowStates(Qt::WindowMaximized);
    if (maximisable) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->isMaximized(); }, 10000));
        Settle();
        EXPECT_TRUE(window->isMaximized());
        return;
    }
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return !(window->windowHandle()->windowStates() & Qt::WindowMaximized) &&
                   !(window->windowState() & Qt::WindowMaximized) && window->geometry() == before;
        },
        10000))
        << "state " << window->windowState().toInt() << ", geometry " << window->geometry().width() << "x"
        << window->geometry().height() << " at " << window->x() << "," << window->y() << " instead of "
        << before.width() << "x" << before.height() << " at " << before.x() << "," << before.y();
}

INSTANTIATE_TEST_SUITE_P(Windows, MaximiseButton, ::testing::ValuesIn(EveryWindow()), WindowCaseName);

TEST_P(MinimiseButton, BringsTheWindowBackAsItWas) {
    const auto& [subject, c] = GetParam();
    subject.open([&](QWidget* window) {
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        Settle();
        const bool maximisedAtFirst = subject.shownMaximised;
        ASSERT_EQ(window->isMaximized(), maximisedAtFirst);
        QWindow* handle = window->windowHandle();
        // The size it has when not maximised, which a compositor that unmaximises it gives back.
        const QSize normalSize = maximisedAtFirst ? window->normalGeometry().size() : window->size();
        if (!maximisedAtFirst && !c.unmaximiseFirst) {
            // The title bar's maximise button.
            handle->setWindowStates(Qt::WindowMaximized);
            ASSERT_TRUE(QTest::qWaitFor([&] { return window->isMaximized(); }, 10000));
            Settle();
        }
        const QRect maximised = window->geometry();
        if (maximisedAtFirst && c.unmaximiseFirst) {
            handle->setWindowStates(handle->windowStates() & ~Qt::WindowMaximized);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isMaximized(); }, 10000));
            Settle();
        }
        const QRect normal = c.unmaximiseFirst ? window->geometry() : QRect(maximised.topLeft(), normalSize);
        const Qt::WindowStates shown = c.unmaximiseFirst ? Qt::WindowNoState : Qt::WindowMaximized;
        ASSERT_EQ(window->isMaximized(), !c.unmaximiseFirst);

        // The title bar's minimise button, as Qt's own title bars press it.
        handle->setWindowState(Qt::WindowMinimized);
        QWindowSystemInterface::handleWindowStateChanged(handle, c.reportedAtMinimise, shown);
        QWindowSystemInterface::handleWindowActivated(nullptr);
        Settle();
        // Brought back by the user at the size the window system gives it, and given the keyboard.
        if (!(c.reportedOnReturn & Qt::WindowMaximized)) QWindowSystemInterface::handleGeometryChange(handle, normal);
        QWindowSystemInterface::handleWindowStateChanged(handle, c.reportedOnReturn, c.reportedAtMinimise);
        QWindowSystemInterface::handleWindowActivated(handle);
        Settle();

        EXPECT_EQ(window->isMaximized(), c.maximisedAfter) << "state " << window->windowState().toInt();
        EXPECT_FALSE(window->isMinimized());
        EXPECT_EQ(Place(window->geometry()), Place(c.maximisedAfter ? maximised : normal));
        if (!c.restoredThenReactivated) return;

        handle->setWindowStates(handle->windowStates() & ~Qt::WindowMaximized);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isMaximized(); }, 10000));
        Settle();
        const QRect restored = window->geometry();
        QWindowSystemInterface::handleWindowActivated(nullptr);
        Settle();
        QWindowSystemInterface::handleWindowActivated(handle);
        Settle();

        EXPECT_FALSE(window->isMaximized()) << "state " << window->windowState().toInt();
        EXPECT_EQ(Place(window->geometry()), Place(restored));
    });
}

INSTANTIATE_TEST_SUITE_P(Windows, MinimiseButton,
                         ::testing::Combine(::testing::ValuesIn(kMaximisableWindows),
                                            ::testing::ValuesIn(kMinimiseCases)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });
