// The border and title bar each window asks the window system for, opened as a user meets it:
// which buttons the title bar holds, whether the window keeps one size, and which windows stay
// off the taskbar.
#include "casting/frmAuto.h"
#include "shell/frmAbout.h"
#include "shell/frmMDI.h"
#include "shell/frmNagScreen2.h"
#include "shell/windowroads.h"

#include <QAction>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <ostream>
#include <string>

namespace {

enum class Border {
    FixedSingle,            // a window of one size, with a title bar
    FixedDialog,            // a dialog of one size, with a title bar
    Sizable,                // a window the user can resize, with a title bar
    None,                   // no border and no title bar
    InsideTheReportWindow,  // no window of its own: it lies inside the report window
    Other,
};

const char* Name(Border border) {
    switch (border) {
        case Border::FixedSingle: return "fixed single";
        case Border::FixedDialog: return "fixed dialog";
        case Border::Sizable: return "sizable";
        case Border::None: return "none";
        case Border::InsideTheReportWindow: return "inside the report window";
        case Border::Other: return "other";
    }
    return "";
}

// How a window is framed, as the user sees it on the desktop.
struct Frame {
    Border border;
    bool minimise;
    bool maximise;
    bool closeBox;
    // Kept off the taskbar in the way Qt asks it: a tool window, or a dialog with a parent window.
    bool offTheTaskbar;
    bool shownMaximised;
    bool operator==(const Frame&) const = default;
};

void PrintTo(const Frame& f, std::ostream* os) {
    const auto yes = [](bool b) { return b ? "yes" : "no"; };
    *os << "{border " << Name(f.border) << ", minimise " << yes(f.minimise) << ", maximise " << yes(f.maximise)
        << ", close box " << yes(f.closeBox) << ", off the taskbar " << yes(f.offTheTaskbar) << ", shown maximised "
        << yes(f.shownMaximised) << "}";
}

// The frame of a window as Qt hands it to the window system: the flags of its native window,
// its size limits, its parent and its state.
Frame FrameOf(QWidget* widget) {
    Frame frame{Border::Other, false, false, false, false, widget->isMaximized()};
    if (!widget->isWindow()) {
        if (widget->window() == platform::Peek<frmMDI>()) frame.border = Border::InsideTheReportWindow;
        return frame;
    }
    const QWindow* handle = widget->windowHandle();
    if (!handle) return frame;
    const Qt::WindowFlags flags = handle->flags();
    const Qt::WindowType type = handle->type();
    const bool fixed = widget->minimumSize() == widget->maximumSize();
    const bool frameless = flags.testFlag(Qt::FramelessWindowHint);
    if (frameless) {
        frame.border = Border::None;
    } else if (flags.testFlag(Qt::WindowTitleHint)) {
        if (type == Qt::Dialog && fixed) frame.border = Border::FixedDialog;
        if (type == Qt::Window) frame.border = fixed ? Border::FixedSingle : Border::Sizable;
    }
    frame.minimise = !frameless && flags.testFlag(Qt::WindowMinimizeButtonHint);
    frame.maximise = !frameless && flags.testFlag(Qt::WindowMaximizeButtonHint);
    frame.closeBox = !frameless && flags.testFlag(Qt::WindowCloseButtonHint);
    frame.offTheTaskbar = type == Qt::Tool || (type == Qt::Dialog && handle->transientParent());
    return frame;
}

class TitleBars;
// Opens the window as a user meets it and hands it to the check while it is on the screen.
using Road = std::function<void(TitleBars&, const std::function<void(QWidget*)>& check)>;

struct TitleBarRow {
    const char* window;
    Frame frame;
    Road road;
};
void PrintTo(const TitleBarRow& row, std::ostream* os) { *os << row.window; }

class TitleBars : public WindowRoads, public ::testing::WithParamInterface<TitleBarRow> {
public:
    // The About box, opened by the entry, checked while it waits modally and then closed.
    static void CheckAboutOpenedBy(QAction* entry, const std::function<void(QWidget*)>& check) {
        ASSERT_NE(entry, nullptr);
        bool checked = false;
        QTimer::singleShot(0, [&] {
            frmAbout* about = platform::Peek<frmAbout>();
            if (!about) return;
            checked = true;
            check(about);
            platform::Unload<frmAbout>();
        });
        entry->trigger();
        EXPECT_TRUE(checked) << "no About box opened";
    }
};

// Each window's border and title bar. The title bars of the querent and exit windows hold a close
// box alone, the selection and manual windows' a minimise button too, the report window's all
// three; the About box is a dialog; the splash has no title bar; the card table lies inside the
// report window.
const TitleBarRow kTitleBars[] = {
    // window, {border, minimise, maximise, close box, off the taskbar, shown maximised}, road
    {"Querent", {Border::FixedSingle, false, false, true, false, false},
     [](TitleBars& t, const auto& check) { check(t.OpenQuerent()); }},
    {"Selection", {Border::FixedSingle, true, false, true, false, false},
     [](TitleBars& t, const auto& check) { check(t.OpenSelection()); }},
    {"Manual", {Border::FixedSingle, true, false, true, false, false},
     [](TitleBars& t, const auto& check) { check(t.OpenManual(3)); }},
    {"ExitScreen", {Border::FixedSingle, false, false, true, false, false},
     [](TitleBars& t, const auto& check) {
         t.OpenQuerent()->cmdCancel->click();
         WindowTest::ReturnToEventLoop();
         check(platform::Peek<frmNagScreen2>());
     }},
    {"About", {Border::FixedDialog, false, false, true, true, false},
     [](TitleBars& t, const auto& check) { t.CheckAboutOpenedBy(t.OpenQuerent()->helpMenus.about, check); }},
    {"Splash", {Border::None, false, false, false, true, false},
     [](TitleBars& t, const auto& check) { check(t.OpenSplash()); }},
    {"CardTable", {Border::InsideTheReportWindow, false, false, false, false, false},
     [](TitleBars& t, const auto& check) {
         t.OpenReport();
         check(platform::Peek<frmAuto>());
     }},
    {"Report", {Border::Sizable, true, true, true, false, true},
     [](TitleBars& t, const auto& check) { check(t.OpenReport()); }},
};

TEST_P(TitleBars, AskTheWindowSystemForEachWindowsBorderAndButtons) {
    bool checked = false;
    GetParam().road(*this, [&](QWidget* window) {
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(FrameOf(window), GetParam().frame);
        checked = true;
    });
    EXPECT_TRUE(checked);
}

INSTANTIATE_TEST_SUITE_P(Windows, TitleBars, ::testing::ValuesIn(kTitleBars),
                         [](const auto& info) { return std::string(info.param.window); });

}  // namespace
