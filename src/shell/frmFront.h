#pragma once
// The querent window: name, date of birth, country and question of the querent, passed on
// through Querent() by "&Next"; "&Open Previous Record" opens a reading file.
#include "platform/forms.h"
#include "shell/windowparts.h"

#include <QMainWindow>
#include <QString>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The codes the name and country boxes accept: letters A-Z and a-z, blank, Backspace, 127.
bool IsNameCharacter(int code);

class frmFront : public QMainWindow, public platform::Form {
    Q_OBJECT
public:
    frmFront();
    QWidget* widget() override { return this; }
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

    void cmdNext_Click();
    void cmdReset_Click();
    void cmdOpen_Click();
    void cmdCancel_Click();
    void Label6_Click();

    windowparts::LinkLabel* Label6;
    QLabel* lblName;
    QLineEdit* txtName;
    QLabel* lblAge;
    QComboBox* cmbDate;
    QComboBox* cmbMonth;
    QComboBox* cmbYear;
    QLabel* lblCountry;
    QLineEdit* txtCountry;
    QLabel* lblQuestion;
    QPlainTextEdit* txtQuestion;
    platform::CommandButton* cmdCancel;
    platform::CommandButton* cmdReset;
    platform::CommandButton* cmdNext;
    platform::CommandButton* cmdOpen;
    QGroupBox* fraFullBrand;

    QAction* mnuReset;
    QAction* mnuNext;
    QAction* mnuExit;
    windowparts::HelpAndDonateMenus helpMenus;

protected:
    void closeEvent(QCloseEvent* e) override { handleCloseEvent(e); }

private:
    void buildControls(QWidget* client);
    void buildMenus();
};
