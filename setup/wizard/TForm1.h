#pragma once
// The setup wizard: one fixed window whose pages follow the script and the language.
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

signals:
    void finished();
    void installProgressed(int percent);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void applyLanguage();
    void syncEntries();
    QString lang(const char* section, int key) const;
    QString langExpanded(const char* section, int key);
    void warn(const QString& text);
    void next();
    void back() { showPage(page_ - 1, false); }
    void browse();
    void refreshFreeSpace();
    void fillUserInfo();
    void install();
    void endSetup(bool finishing);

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
    bool installing_ = false, cancelRequested_ = false, ended_ = false, closing_ = false;

    QFrame *Panel1, *Panel2, *header_, *P1, *P2, *P3, *P4, *P5, *P6, *P7;
    QLabel *Image1, *Image2, *Label1, *Label2, *Text1, *Text2;
    QComboBox* ComboLng;
    QCheckBox *CheckLaunchFile, *CheckViewReadme, *CheckCustomRun;
    QGroupBox* RadioGroup1;
    QRadioButton *restartNow_, *restartLater_;
    QPushButton *BtnBack, *BtnNext, *BtnCancel;
    QLabel *Label4, *Label11, *Label18, *Label5, *LUser, *LCompany, *LCustomInfo;
    QTextEdit *RichEdit1, *RichEdit2;
    QCheckBox* CheckBox1;
    QLineEdit *EUser, *ECompany, *ECustomInfo;
    QLabel *Label10, *Label6, *LSpaceRequired, *LSpaceFree, *Label3, *Label7, *Label8, *Label14;
    QGroupBox* GroupBox1;
    QLineEdit* Edit1;
    QPushButton* Button4;
    QComboBox* ComboBox1;
    QCheckBox *CheckBox2, *CheckBox3, *CheckBox4;
    QPlainTextEdit* Memo1;
    QProgressBar* ProgressBar1;
};

}   // namespace kx
