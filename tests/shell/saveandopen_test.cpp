// "&Save" in the report window and "&Open Previous Record" in the querent window: the reading
// file they write and read, their file dialogs and their messages.
#include "catalogue/spreads.h"
#include "platform/richtextbox.h"
#include "readingfilebytes.h"
#include "readingfilewindow.h"
#include "shell/frmFront.h"
#include "shell/frmMDI.h"
#include "shell/frmTarot.h"
#include "shell/navigation.h"
#include "shell/readingfile.h"
#include "shell/startup.h"
#include "state/readingstate.h"
#include "support/windowtest.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <optional>
#include <gtest/gtest.h>

namespace {

// These are the Celtic Cross records as saved: ten c records in cast order, then one r record per
// reversed card in arrReversedCards order (0, then 60). Tests compare written files to FileOf of
// this list.
QList<QByteArray> CelticCrossRecords() {
    return {"sCeltic Cross", "dm", "c5", "c0", "c77", "c21", "c22", "c40", "c3", "c9", "c60", "c13", "r0", "r60"};
}

}  // namespace

// The fixture puts a cast reading straight into the shared state without going through the
// windows. Save and open then act on that state.
class ReadingFileWindow : public ReadingFileWindowTest {
protected:
    // The state after "AutoCast" of a Celtic Cross: ten cards and the spare, two reversed.
    static void CastCelticCross() {
        ReadingState& s = State();
        s.reading.strSpreadName = QStringLiteral("Celtic Cross");
        s.reading.strDeckLetter = QStringLiteral("m");
        s.reading.lngCardCount = 10;
        s.reading.blnManualMode = false;
        // There are eleven elements, because lngCardCount is 10 and the automatic cast's trailing
        // 0 is the spare that saving must leave out.
        s.reading.arrDrawnCards = {5, 0, 77, 21, 22, 40, 3, 9, 60, 13, 0};
        s.reading.arrReversedCards = {0, 60};
    }
};

// The written bytes must be exactly CelticCrossRecords: the spare is gone and both reversed cards
// are kept.
TEST_F(ReadingFileWindow, SavesAnAutomaticCastWithoutItsSpareElement) {
    CastCelticCross();
    save(path(QStringLiteral("cast.trs")));
    EXPECT_EQ(ReadFile(path(QStringLiteral("cast.trs"))), FileOf(CelticCrossRecords()));
    EXPECT_TRUE(messages.shown().empty());

    // The last dialog asked is the save dialog. Its title and filter are checked as given, along
    // with the default extension trs and its own overwrite prompt.
    ASSERT_FALSE(dialogs.asked().empty());
    const auto& asked = dialogs.asked().back();
    EXPECT_EQ(asked.title, QStringLiteral("CV Vezor Adarizu Dudiruvo"));
    EXPECT_EQ(asked.filter, QStringLiteral("CV Vezor Adarizu Dudiruvo | *.trs"));
    EXPECT_EQ(asked.defaultExt, QStringLiteral("trs"));
    EXPECT_TRUE(asked.overwritePrompt);
}

TEST_F(ReadingFileWindow, SavesEveryCardOfAManualReadingAndNoReversedRecordWhenNoneIs) {
    ReadingState& s = State();
    s.reading.strSpreadName = QStringLiteral("Three Cards");
    s.reading.strDeckLetter = QStringLiteral("r");
    s.reading.blnManualMode = true;
    s.reading.arrDrawnCards = {14, 3, 60};
    // With no reversed cards, the file ends after the last c record. In manual mode every drawn
    // element is written, so all three cards appear.
    s.reading.arrReversedCards.clear();
    save(path(QStringLiteral("manual.trs")));
    EXPECT_EQ(ReadFile(path(QStringLiteral("manual.trs"))), FileOf({"sThree Cards", "dr", "c14", "c3", "c60"}));
}

// Only a name already ending in lowercase .trs is kept. Any other ending, including upper-case
// .TRS, gets .trs appended, so open's case-sensitive check accepts every saved file.
TEST_F(ReadingFileWindow, GivesEverySavedFileANameItsOwnOpenAccepts) {
    const struct {
        const char* chosen;
        const char* written;
    } cases[] = {
        {"plain", "plain.trs"},
        {"kept.trs", "kept.trs"},
        {"upper.TRS", "upper.TRS.trs"},
        {"other.txt", "other.txt.trs"},
        {"mytrs", "mytrs.trs"},
    };
    CastCelticCross();
    for (const auto& c : cases) {
        save(path(QString::fromLatin1(c.chosen)));
        EXPECT_TRUE(QFile::exists(path(QString::fromLatin1(c.written)))) << c.chosen;
    }
    // The names that were completed must not also exist as files in their own right.
    for (const char* chosenOnly : {"plain", "upper.TRS", "mytrs"}) {
        EXPECT_FALSE(QFile::exists(path(QString::fromLatin1(chosenOnly)))) << chosenOnly;
    }
}

// A cancel is checked in two forms: the dialog returning an empty name, and the dialog returning
// no name at all.
TEST_F(ReadingFileWindow, CancellingTheSaveDialogWritesNothingAndSaysNothing) {
    CastCelticCross();
    // save() queues the empty name and clicks; the next lines queue no name and click again.
    save(QString());  // no name: cancelled
    dialogs.setNextFileName(std::nullopt);
    platform::Get<frmMDI>()->cmdSave->click();
    EXPECT_TRUE(QDir(temp.path()).entryList(QStringList{QStringLiteral("*.trs")}, QDir::Files).isEmpty());
    EXPECT_TRUE(messages.shown().empty());
}

// A folder named folder.trs makes the write fail. The test expects one critical message and
// nothing left behind.
TEST_F(ReadingFileWindow, AFailedSaveSaysSoAndLeavesNoFileBehind) {
    CastCelticCross();
    QDir(temp.path()).mkdir(QStringLiteral("folder.trs"));
    save(path(QStringLiteral("folder.trs")));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, kSaveFailedMessage);
    EXPECT_EQ(messages.shown()[0].icon, platform::MsgIcon::Critical);
    // Hidden entries are listed too, so a leftover temporary file would show up. The settings
    // entry is removed before the comparison.
    QStringList left = QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    left.removeAll(QStringLiteral("settings"));
    EXPECT_EQ(left, QStringList{QStringLiteral("folder.trs")});
    // The folder must still be empty, so the failed save wrote nothing into it.
    EXPECT_TRUE(QDir(path(QStringLiteral("folder.trs"))).isEmpty());
}

// In each case the dialog first gets a refused name. After an exclamation message it is asked
// again and takes the name given to save or open.
TEST_F(ReadingFileWindow, TheDialogsRefuseANameOfNoFolderOrFileAndTakeTheNext) {
    const QString kNoFolder = QStringLiteral("The Folder Does Not Exist.\rPlease Check The Name.");
    const QString kNoFile = QStringLiteral("The File Does Not Exist.\rPlease Check The Name.");
    const struct {
        const char* what;
        bool saving;
        const char* refused;
        QString message;
    } cases[] = {
        {"save in a missing folder", true, "missing-folder/reading", kNoFolder},
        {"save in a missing folder, with the extension", true, "missing-folder/reading.trs", kNoFolder},
        {"save in a folder that is a file", true, "notes/reading.trs", kNoFolder},
        {"open of a missing file", false, "gone.trs", kNoFile},
        {"open in a missing folder", false, "missing-folder/reading.trs", kNoFile},
    };
    // notes is a plain file, so notes/reading.trs names a folder that is not a folder.
    WriteFile(path(QStringLiteral("notes")), "not a folder\r\n");
    WriteFile(path(QStringLiteral("saved.trs")), FileOf(CelticCrossRecords()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The windows, fresh.trs, the state and the messages are reset so each case starts from
        // nothing.
        UnloadAll();
        QFile::remove(path(QStringLiteral("fresh.trs")));
        State().Reset();
        messages.clear();
        const std::size_t asked = dialogs.asked().size();
        // This name is queued before the one save or open queues, so the dialog receives it first.
        dialogs.setNextFileName(path(QString::fromLatin1(c.refused)));
        if (c.saving) {
            CastCelticCross();
            // A name without extension lands in fresh.trs, which holds the cast only if the second
            // dialog's name was taken.
            save(path(QStringLiteral("fresh")));
            EXPECT_EQ(ReadFile(path(QStringLiteral("fresh.trs"))), FileOf(CelticCrossRecords()));
        } else {
            open(path(QStringLiteral("saved.trs")));
            // The ten saved cards come back with a trailing 0 appended as the spare.
            EXPECT_EQ(State().opened.arrOpenedCards, (CardArray{5, 0, 77, 21, 22, 40, 3, 9, 60, 13, 0}));
            EXPECT_TRUE(platform::IsLoaded<frmMDI>());
        }
        ASSERT_EQ(messages.texts(), QStringList{c.message});
        EXPECT_EQ(messages.shown()[0].icon, platform::MsgIcon::Exclamation);
        EXPECT_EQ(dialogs.asked().size() - asked, 2u) << "the dialog did not stay for another name";
    }
    // No refused save may create the missing folder.
    EXPECT_FALSE(QDir(path(QStringLiteral("missing-folder"))).exists());
}

TEST_F(ReadingFileWindow, ReplacingAnEarlierFileWritesTheWholeNewReading) {
    const QString target = path(QStringLiteral("again.trs"));
    // The earlier file's 4000 bytes are longer than the new reading, so an exact match shows the
    // file was cut to the new length rather than written over in place.
    WriteFile(target, QByteArray(4000, 'x'));
    CastCelticCross();
    save(target);
    EXPECT_EQ(ReadFile(target), FileOf(CelticCrossRecords()));
}

// The replace question concerns the completed name (with .trs), not the name typed. A file bearing
// only the typed name is never asked about.
TEST_F(ReadingFileWindow, AsksAboutTheCompletedNameBeforeReplacingAFile) {
    const QByteArray earlier = "an earlier file\r\n";
    const struct {
        const char* what;
        const char* chosen;
        const char* existing;
        std::optional<platform::MsgResult> answer;  // to the question, when it is asked
        const char* written;                        // the file that holds the reading after
    } cases[] = {
        {"completed name exists, No", "mine.txt", "mine.txt.trs", platform::MsgResult::No, nullptr},
        {"completed name exists, Yes", "mine.txt", "mine.txt.trs", platform::MsgResult::Yes, "mine.txt.trs"},
        {"only the chosen name exists", "mine.txt", "mine.txt", std::nullopt, "mine.txt.trs"},
        {"a reading file exists, No", "kept.trs", "kept.trs", platform::MsgResult::No, nullptr},
        {"nothing exists", "fresh", "other.trs", std::nullopt, "fresh.trs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        const auto at = [&](const char* name) { return folder.path() + QLatin1Char('/') + QString::fromLatin1(name); };
        WriteFile(at(c.existing), earlier);
        messages.clear();
        // An answer is queued only where a question is expected.
        if (c.answer) messages.setNextAnswer(*c.answer);
        const std::size_t asked = dialogs.asked().size();
        CastCelticCross();
        save(at(c.chosen));  // after a No the dialog comes again, and is cancelled

        if (c.answer) {
            // The question names the file without its folder: c.existing is a bare name, while the
            // file sits in folder.
            ASSERT_EQ(messages.texts(), QStringList{QString::fromLatin1(c.existing) +
                                                    QStringLiteral(" already exists.\rDo you want to replace it?")});
            EXPECT_EQ(messages.shown()[0].buttons, platform::MsgButtons::YesNo);
            // No is the default button, so pressing Enter alone does not replace a file.
            EXPECT_TRUE(messages.shown()[0].defaultNo);
        } else {
            EXPECT_TRUE(messages.shown().empty());
        }
        // After No the dialog is shown a second time, which counts two dialogs; otherwise there is
        // one.
        EXPECT_EQ(dialogs.asked().size() - asked, c.answer == platform::MsgResult::No ? 2u : 1u);
        if (c.written) EXPECT_EQ(ReadFile(at(c.written)), FileOf(CelticCrossRecords()));
        // The earlier file must keep its bytes unless it is the very file the reading was written
        // to.
        if (!c.written || QString::fromLatin1(c.written) != QString::fromLatin1(c.existing)) {
            EXPECT_EQ(ReadFile(at(c.existing)), earlier) << "replaced without being asked";
        }
    }
}

// The report window keeps the reading it was opened with. Choosing the first deck in a new
// selection window changes the state's deck letter to r, yet saving from that report still writes
// the original deck m.
TEST_F(ReadingFileWindow, SaveWritesTheReadingItsWindowShowsWhateverIsChosenSince) {
    const QByteArray original = FileOf(CelticCrossRecords());
    WriteFile(path(QStringLiteral("opened.trs")), original);
    open(path(QStringLiteral("opened.trs")));
    frmMDI* report = platform::Peek<frmMDI>();
    ASSERT_NE(report, nullptr);

    // The querent window stays shown: "&Next" loads the selection window, which starts a new
    // reading, and another deck is chosen there.
    platform::Get<frmFront>()->cmdNext->click();
    frmTarot* selection = platform::Peek<frmTarot>();
    ASSERT_NE(selection, nullptr);
    selection->cboCards->setCurrentIndex(0);
    ASSERT_EQ(State().reading.strDeckLetter, QStringLiteral("r"));

    dialogs.setNextFileName(path(QStringLiteral("again.trs")));
    // The report window found before "&Next" is clicked directly, so the save comes from that
    // window.
    report->cmdSave->click();
    EXPECT_EQ(ReadFile(path(QStringLiteral("again.trs"))), original);
    EXPECT_TRUE(messages.shown().empty());
}

// After Reset there is no complete reading, so save shows kSaveFailedMessage and writes no file.
TEST_F(ReadingFileWindow, AReportWithoutACompleteReadingRefusesToSave) {
    State().Reset();
    save(path(QStringLiteral("nothing.trs")));
    EXPECT_EQ(messages.texts(), QStringList{kSaveFailedMessage});
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("nothing.trs"))));
}

TEST_F(ReadingFileWindow, OpeningASavedCelticCrossReplaysItAndShowsTheReport) {
    WriteFile(path(QStringLiteral("cross.trs")), FileOf({"sCeltic Cross", "dm", "c5", "c0", "c77", "c21", "c22", "c40",
                                                         "c3", "c9", "c60", "c13"}));
    // These earlier choices, and manual mode, must all be cleared by the open.
    State().options = {true, false, true, true, false};  // an earlier reading's choices
    State().reading.blnManualMode = true;
    open(path(QStringLiteral("cross.trs")));

    const ReadingState& s = State();
    EXPECT_EQ(s.opened.strOpenedSpreadName, QStringLiteral("Celtic Cross"));
    EXPECT_EQ(s.reading.strDeckLetter, QStringLiteral("m"));
    // Ten saved cards plus an appended 0. The file has no r records, so arrOpenedReversed stays
    // empty.
    EXPECT_EQ(s.opened.arrOpenedCards, (CardArray{5, 0, 77, 21, 22, 40, 3, 9, 60, 13, 0}));
    EXPECT_TRUE(s.opened.arrOpenedReversed.empty());
    // Opening ends with the replay finished, so nothing stays pending.
    EXPECT_FALSE(s.opened.blnReplayPending);
    EXPECT_FALSE(s.options.blnMinorArcana || s.options.blnAllowReverse || s.options.blnAutoCastPressed ||
                 s.reading.blnManualMode);
    EXPECT_TRUE(messages.shown().empty());

    ASSERT_FALSE(dialogs.asked().empty());
    const auto& asked = dialogs.asked().back();
    // The open dialog has its own title and filter, and it requires an existing file.
    EXPECT_EQ(asked.title, QStringLiteral("Select the source file"));
    EXPECT_EQ(asked.filter, QStringLiteral("CV Vezor Adarizu Dudiruvo (*.trs)|*.trs"));
    EXPECT_TRUE(asked.fileMustExist);

    frmMDI* report = platform::Peek<frmMDI>();
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->isVisible());
    EXPECT_TRUE(platform::Get<frmFront>()->isVisible());  // the querent window stays shown
    EXPECT_TRUE(ReportBox().Text().contains(QStringLiteral("Spread Type - Celtic Cross Spread")));
}

// The opened reading is not manual, so its appended 0 is dropped as the spare when saving, and the
// bytes come back unchanged.
TEST_F(ReadingFileWindow, AnOpenedReadingSavedAgainGivesTheSameFile) {
    const QByteArray original = FileOf(CelticCrossRecords());
    WriteFile(path(QStringLiteral("first.trs")), original);
    open(path(QStringLiteral("first.trs")));
    save(path(QStringLiteral("second.trs")));
    EXPECT_EQ(ReadFile(path(QStringLiteral("second.trs"))), original);
}

TEST_F(ReadingFileWindow, RoundTripOfAnAutomaticAndOfAManualReading) {
    // Automatic: the spare element is left out, the reversed cards kept.
    CastCelticCross();
    save(path(QStringLiteral("auto.trs")));
    open(path(QStringLiteral("auto.trs")));
    // Automatic round trip: the saved ten cards reopen with a 0 appended, and the reversed list
    // and deck come back as they were.
    EXPECT_EQ(State().opened.arrOpenedCards, (CardArray{5, 0, 77, 21, 22, 40, 3, 9, 60, 13, 0}));
    EXPECT_EQ(State().opened.arrOpenedReversed, (CardArray{0, 60}));
    EXPECT_EQ(State().reading.strDeckLetter, QStringLiteral("m"));

    // Manual: every element is a card.
    ReadingState& s = State();
    s.reading.strSpreadName = QStringLiteral("Two Cards");
    s.reading.strDeckLetter = QStringLiteral("r");
    s.reading.blnManualMode = true;
    s.reading.arrDrawnCards = {0, 42};
    s.reading.arrReversedCards = {42};
    save(path(QStringLiteral("manual.trs")));
    open(path(QStringLiteral("manual.trs")));
    EXPECT_EQ(State().opened.strOpenedSpreadName, QStringLiteral("Two Cards"));
    // Manual round trip: both cards {0, 42} are saved, and opening appends a 0, giving {0, 42, 0}.
    EXPECT_EQ(State().opened.arrOpenedCards, (CardArray{0, 42, 0}));
    EXPECT_EQ(State().opened.arrOpenedReversed, (CardArray{42}));
    EXPECT_EQ(State().reading.strDeckLetter, QStringLiteral("r"));
}

// The good content is refused under .TRS, .Trs and .txt, so open checks the extension case by
// case. Also refused are a file one card short, an empty file and a folder.
TEST_F(ReadingFileWindow, RefusedFilesSayPleaseCheckTheFileAndChangeNothing) {
    WriteFile(path(QStringLiteral("good.TRS")), kThreeCardsFile);
    WriteFile(path(QStringLiteral("good.Trs")), kThreeCardsFile);
    WriteFile(path(QStringLiteral("good.txt")), kThreeCardsFile);
    WriteFile(path(QStringLiteral("bad.trs")), FileOf({"sThree Cards", "dr", "c14", "c3"}));
    WriteFile(path(QStringLiteral("empty.trs")), {});
    QDir(temp.path()).mkdir(QStringLiteral("folder.trs"));
    const QString refused[] = {path(QStringLiteral("good.TRS")), path(QStringLiteral("good.Trs")),
                               path(QStringLiteral("good.txt")), path(QStringLiteral("bad.trs")),
                               path(QStringLiteral("empty.trs")), path(QStringLiteral("folder.trs"))};

    // This earlier state must survive each refused file unchanged.
    ReadingState& s = State();
    s.reading.strDeckLetter = QStringLiteral("r");
    s.options.blnAllowReverse = true;
    s.opened.strOpenedSpreadName = QStringLiteral("Tree of Life");
    s.opened.arrOpenedCards = {1, 2, 0};
    for (const QString& name : refused) {
        messages.clear();
        open(name);
        ASSERT_EQ(messages.shown().size(), 1u) << name.toStdString();
        EXPECT_EQ(messages.shown()[0].text, QStringLiteral("Please Check The File."));
        EXPECT_EQ(messages.shown()[0].icon, platform::MsgIcon::Critical);
        EXPECT_EQ(s.reading.strDeckLetter, QStringLiteral("r"));
        EXPECT_TRUE(s.options.blnAllowReverse);
        EXPECT_EQ(s.opened.strOpenedSpreadName, QStringLiteral("Tree of Life"));
        EXPECT_EQ(s.opened.arrOpenedCards, (CardArray{1, 2, 0}));
        EXPECT_FALSE(s.opened.blnReplayPending);
        // No report window is loaded after a refusal.
        EXPECT_FALSE(platform::IsLoaded<frmMDI>());
    }
}

// A cancelled open shows nothing, keeps the options and loads no report.
TEST_F(ReadingFileWindow, CancellingTheOpenDialogDoesNothing) {
    State().options.blnAllowReverse = true;
    open(QString());
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_TRUE(State().options.blnAllowReverse);
    EXPECT_FALSE(platform::IsLoaded<frmMDI>());
}

TEST_F(ReadingFileWindow, OpeningWhileAnEarlierReportIsShownReplacesItWithoutTheExitScreen) {
    WriteFile(path(QStringLiteral("one.trs")), FileOf(CelticCrossRecords()));
    WriteFile(path(QStringLiteral("three.trs")), kThreeCardsFile);
    open(path(QStringLiteral("one.trs")));
    // A QPointer is used because it turns null if the first report window is deleted, so the
    // comparison below stays meaningful.
    QPointer<frmMDI> first = platform::Peek<frmMDI>();
    ASSERT_TRUE(first);

    open(path(QStringLiteral("three.trs")));
    frmMDI* second = platform::Peek<frmMDI>();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first.data());
    // The second open replaces the first report without showing the exit screen. Its report text
    // names only the new spread.
    EXPECT_FALSE(ExitScreenShown());
    const QString report = ReportBox().Text();
    EXPECT_TRUE(report.contains(QStringLiteral("Spread Type - Three Cards")));
    EXPECT_FALSE(report.contains(QStringLiteral("Celtic Cross")));
}
