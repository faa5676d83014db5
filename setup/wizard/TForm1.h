#pragma once
// The setup wizard: one fixed window whose pages follow the script and the language.
// Which page shows and what Next checks come from the page table (WizardFlow); the
// window enters a page, fills it and shows what the checks and the installation report.
#include "SetupDialogs.h"
#include "SetupSession.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTextEdit;

namespace kx {

class TForm1 : public QWidget, private InstallHost {
    Q_OBJECT
public:
    TForm1(SetupSession& session, SetupDialogs& dialogs, QWidget* parent = nullptr);

    // Pictures that fail to load make the package a corrupted one.
    bool loadPictures();
    int currentPage() const { return page_; }
    // The setup has ended: the window closed and the temporary folder is gone.
    bool ended() const { return ended_; }
    // Shows page 1 going forward, as the first activation does.
    void begin();
    void showPage(int page, bool forward);
    // Told to stop from outside (a signal): the installation stops in order, or the
    // setup ends without its finishing actions.
    void interrupt();

signals:
    void finished();
    void installProgressed(int percent);

protected:
    void closeEvent(QCloseEvent* event) override;
    // Enter presses Next (Install, Finish), the default button; Escape presses Cancel.
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void buildSidePanel();
    void buildInnerPanel();
    void buildInnerPages();
    void applyStart();
    void applyLanguage();
    void syncEntries();
    QString lang(const char* section, int key) const;
    QString langExpanded(const char* section, int key);
    void warn(const QString& text);
    void resetPage();
    void innerPage(QFrame* content, const char* section);
    void next();
    void back() { showPage(page_ - 1, false); }
    PageInputs inputs() const;
    void browse();
    void refreshFreeSpace();
    void fillUserInfo();
    void install();
    void endSetup(bool finishing);

    void enterLanguage();
    void enterWelcome();
    void enterLicence();
    void enterReadme();
    void enterUserInfo();
    void enterDestination();
    void enterProgramGroup();
    void enterSummary();
    void enterInstalling();
    void enterFinish();

    void status(const QString& s) override;
    void item(const QString& s) override;
    void progress(int p) override;
    bool ask(const SetupMessage& m) override;
    void tell(const SetupMessage& m) override;
    bool cancelled() override { return cancelRequested_; }
    void pause(int ms) override { s_.services().pause(ms); }

    SetupSession& s_;
    SetupDialogs& dialogs_;
    int page_ = 0;
    QWidget* focus_ = nullptr;   // what the page being entered gives the focus to
    bool installing_ = false, cancelRequested_ = false, ended_ = false, closing_ = false;

    // The side panel of the language, welcome and finish pages.
    QFrame* sidePanel_;
    QLabel *sidePicture_, *title_, *text_;
    QComboBox* languageList_;
    QCheckBox *launchBox_, *readmeBox_, *customBox_;
    QGroupBox* restartGroup_;
    QRadioButton *restartNow_, *restartLater_;
    // The inner pages: a header and one content panel each.
    QFrame *innerPanel_, *header_;
    QLabel *headerTitle_, *headerSubtitle_, *headerPicture_;
    QFrame *licencePanel_, *readmePanel_, *userInfoPanel_, *destinationPanel_, *groupPanel_, *summaryPanel_,
        *progressPanel_;
    QLabel *licenceIntro_, *licenceHint_, *readmeIntro_;
    QTextEdit *licenceText_, *readmeText_;
    QCheckBox* acceptBox_;
    QLabel *userInfoIntro_, *userLabel_, *companyLabel_, *customLabel_;
    QLineEdit *userField_, *companyField_, *customField_;
    QLabel *destinationIntro_, *browseHint_, *spaceRequired_, *spaceFree_;
    QGroupBox* destinationFrame_;
    QLineEdit* destinationField_;
    QPushButton* browseButton_;
    QLabel* groupIntro_;
    QComboBox* groupList_;
    QCheckBox *noGroupBox_, *desktopBox_, *quickLaunchBox_;
    QLabel* summaryIntro_;
    QPlainTextEdit* summary_;
    QLabel *statusLine_, *itemLine_;
    QProgressBar* progressBar_;
    QPushButton *backButton_, *nextButton_, *cancelButton_;
};

}   // namespace kx
