/*
 * Shows a search window with two panels in the same place: a criteria panel, where a pattern, a
 * drive and a folder are chosen, and a results panel listing the paths found. Only one panel is
 * visible at a time. The button captions carry the mode: Search turns into Reset after a run, and
 * Exit reads Cancel while a search runs. `runSearch` reads the folder tree in short slices and
 * lets events run between them. The `searching_` flag connects it to `exitPressed`, `unload` and
 * `reset`, any of which can clear the flag to stop the run at its next check.
 */
#include "utilities/windows/SearchForm.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

#include "common/Controls.h"
#include "common/Dialogs.h"
#include "common/FileLists.h"
#include "common/Pointers.h"
#include "common/Units.h"
#include "utilities/FileSearch.h"

namespace tz {
namespace {

const QString searchCaption = QStringLiteral("&Search");
const QString resetCaption = QStringLiteral("&Reset");
const QString exitCaption = QStringLiteral("E&xit");

// The count is written with a leading space, so 42 becomes " 42".
QString countText(qsizetype n) { return QLatin1Char(' ') + QString::number(n); }

}   // namespace

SearchForm::SearchForm()
{
    setWindowTitle(QStringLiteral("ZozUdiz"));
    setDialogFrame();
    setFixedTwipSize(7110, 4095);
    const QColor grey = vbColor(0x00C0C0C0);
    setBackground(grey);
    QPalette text = palette();
    text.setColor(QPalette::WindowText, vbColor(0x00000080));
    setPalette(text);
    setFont(makeFont({"Arial", 8.25, true}));

    // Both panels share the upper part of the window, stretched to its width.
    const QRect panel(0, 0, 7110, 3180);
    criteria_ = new QWidget(this);
    criteria_->setObjectName(QStringLiteral("Picture1"));
    criteria_->setGeometry(twipRect(panel.x(), panel.y(), panel.width(), panel.height()));
    results_ = new QWidget(this);
    results_->setObjectName(QStringLiteral("Picture2"));
    // The results panel copies the criteria panel's geometry so the two overlay each other.
    results_->setGeometry(criteria_->geometry());
    results_->hide();

    QLabel* criteria = addLabel(criteria_, QStringLiteral("lblCriteria"), QStringLiteral("Search &Criteria:"),
                                QRect(120, 120, 3000, 255));
    txtSearchSpec_ = addTextBox(criteria_, QStringLiteral("txtSearchSpec"), QRect(120, 400, 3000, 315));
    // The captions' "&" marks their access keys (Alt+C, Alt+F), which reach the box below.
    criteria->setBuddy(txtSearchSpec_);
    txtSearchSpec_->setText(QStringLiteral("*.*"));
    selectAllOnFocus(txtSearchSpec_);
    // The file list starts with the same pattern as the box above it.
    filList_ = new FileList(criteria_, QStringLiteral("filList"), QStringLiteral("*.*"));
    filList_->setGeometry(twipRect(120, 840, 3000, 2220));
    drvList_ = new DriveList(criteria_, QStringLiteral("drvList"));
    drvList_->setGeometry(twipRect(3360, 400, 3630, 315));
    dirList_ = new FolderList(criteria_, QStringLiteral("dirList"));
    dirList_->setGeometry(twipRect(3360, 840, 3630, 2220));

    QLabel* found =
        addLabel(results_, QStringLiteral("lblfound"), QStringLiteral("&Files Found:"), QRect(120, 120, 1300, 255));
    lblCount_ = addLabel(results_, QStringLiteral("lblCount"), QStringLiteral("0"), QRect(1500, 120, 2000, 255));
    lstFoundFiles_ = new QListWidget(results_);
    lstFoundFiles_->setObjectName(QStringLiteral("lstFoundFiles"));
    lstFoundFiles_->setGeometry(twipRect(120, 400, 6870, 2700));
    lstFoundFiles_->setUniformItemSizes(true);
    found->setBuddy(lstFoundFiles_);

    cmdSearch_ = addButton(this, QStringLiteral("cmdSearch"), searchCaption, QRect(1800, 3300, 1500, 480));
    cmdExit_ = addButton(this, QStringLiteral("cmdExit"), exitCaption, QRect(3810, 3300, 1500, 480));
    for (QPushButton* b : {cmdSearch_, cmdExit_}) b->setCursor(tz::handPointer());
    setDefaultButton(cmdSearch_);

    // Typing in the pattern box filters the file list as the user types.
    connect(txtSearchSpec_, &QLineEdit::textChanged, filList_, &FileList::setPattern);
    connect(drvList_, &DriveList::driveChosen, this, &SearchForm::driveChosen);
    connect(dirList_, &FolderList::pathChanged, filList_, &FileList::setFolder);
    connect(cmdSearch_, &QPushButton::clicked, this, &SearchForm::searchPressed);
    connect(cmdExit_, &QPushButton::clicked, this, &SearchForm::exitPressed);
    setCancelButton(cmdExit_);
}

void SearchForm::load()
{
    // Opens the home folder, or the root folder if home cannot be opened; the drive list then
    // follows whichever folder actually opened.
    if (!dirList_->open(QDir::homePath())) dirList_->open(QDir::rootPath());
    drvList_->selectDriveOf(dirList_->path());
}

void SearchForm::unload()
{
    searching_ = false;   // a running search stops at its next folder
    Form::unload();
}

void SearchForm::driveChosen(const QString& root)
{
    // If the chosen drive cannot be opened, the drive list returns to the drive of the folder that
    // is still open.
    if (!dirList_->open(root)) drvList_->selectDriveOf(dirList_->path());
}

void SearchForm::searchPressed()
{
    // After a finished search this button reads Reset, and pressing it brings back the criteria
    // panel.
    if (cmdSearch_->text() == resetCaption) {
        reset();
        txtSearchSpec_->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The search starts from the opened folder, so a folder that is only highlighted is opened
    // first and the press ends there.
    if (dirList_->highlighted() != dirList_->path()) {
        dirList_->openHighlighted();
        return;
    }
    runSearch();
}

void SearchForm::runSearch()
{
    // Set before anything lets events run, so a Cancel pressed at once is not lost.
    searching_ = true;
    cmdExit_->setText(QStringLiteral("Cancel"));
    // A second search must not start inside the running one.
    cmdSearch_->setEnabled(false);
    results_->show();
    criteria_->hide();
    filList_->setPattern(txtSearchSpec_->text());

    // The list limit counts the entries already listed, so with 1000000 allowed and 0 listed the
    // search may add 1000000 paths.
    files::FileSearch search(dirList_->path(), txtSearchSpec_->text(), capacity_ - lstFoundFiles_->count());
    // Events run between slices, and the window may be destroyed meanwhile; the guard then becomes
    // null.
    QPointer<SearchForm> self(this);
    // A cancel that arrived while the panels were switching takes effect before the first slice.
    if (!searching_) search.cancel();
    bool more = true;
    while (more) {
        QStringList found;
        // Each slice reads folders on a thread of its own while events run; the window
        // adds what it found in order, between the slices.
        more = whileEventsRun(
            [&search, &found, slice = slice_] { return search.step(found, std::chrono::steady_clock::now() + slice); });
        if (!found.isEmpty()) {
            lstFoundFiles_->addItems(found);
            lblCount_->setText(countText(lstFoundFiles_->count()));
        }
        // After the last slice the loop ends without another pass of events.
        if (!more) break;
        letEventsRun();
        if (!self) return;   // the window was closed meanwhile
        // Cancel, unload and reset all clear the flag; the search is told to stop, and the loop
        // ends once `step` reports no more.
        if (!searching_) search.cancel();
    }
    searching_ = false;
    if (search.listFull()) msgBox(QStringLiteral("You've filled the list box. Abandoning search..."));
    // Refreshes the file list so it matches the folder that was searched.
    filList_->setFolder(dirList_->path());
    cmdSearch_->setEnabled(true);
    cmdSearch_->setText(resetCaption);
    cmdSearch_->setFocus(Qt::OtherFocusReason);
    cmdExit_->setText(exitCaption);
}

void SearchForm::exitPressed()
{
    // The caption tells the two roles apart: Exit leaves the window, and Cancel only clears the
    // flag that the running loop checks.
    if (cmdExit_->text() == exitCaption) {
        goBack();
        return;
    }
    searching_ = false;
}

void SearchForm::reset()
{
    lstFoundFiles_->clear();
    lblCount_->setText(QStringLiteral("0"));
    searching_ = false;
    results_->hide();
    cmdSearch_->setText(searchCaption);
    cmdExit_->setText(exitCaption);
    criteria_->show();
    // Returns to the same starting folder that `load` opens.
    if (!dirList_->open(QDir::homePath())) dirList_->open(QDir::rootPath());
    drvList_->selectDriveOf(dirList_->path());
}

TZ_REGISTER_FORM("ZozUdiz", SearchForm, "", false)

}   // namespace tz
