#pragma once
// A window test that saves a reading through the report window's "&Save" and opens one through
// the querent window's "&Open Previous Record", each into or from a file of its temporary folder.
#include "shell/frmFront.h"
#include "shell/frmMDI.h"
#include "shell/navigation.h"
#include "shell/startup.h"
#include "support/windowtest.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

inline void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

inline QByteArray ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

class ReadingFileWindowTest : public WindowTest {
protected:
    QString path(const QString& name) const { return temp.path() + QLatin1Char('/') + name; }

    // "&Save" with the name the dialog is given.
    void save(const QString& chosenName) {
        ShowReportWindow();
        dialogs.setNextFileName(chosenName);
        platform::Get<frmMDI>()->cmdSave->click();
    }

    // "&Open Previous Record" with the name the dialog is given.
    void open(const QString& chosenName) {
        ShowQuerentWindow();
        dialogs.setNextFileName(chosenName);
        platform::Get<frmFront>()->cmdOpen->click();
    }

    QuitRecorder quits;
};
