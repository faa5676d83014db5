/*
 * Browses the file system with drive and folder lists on the left and an icon list of the current
 * folder's files on the right. A hidden file list holds the folder and the name pattern, and
 * readFolder turns its names into list items. It does this in time slices, stamping each read with
 * a generation number so that a newer read cancels an older one. Choosing an item writes its full
 * path into a label and a text box. Right-click menus on both sides act on that path, or on the
 * highlighted folder, through files:: helpers, and failures go to errorReport. The status bar
 * keeps a held message from being overwritten by hover hints until it is cleared.
 */
#include "utilities/windows/ExplorerForm.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeDatabase>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "common/Controls.h"
#include "common/Dialogs.h"
#include "common/FileIcons.h"
#include "common/FileLists.h"
#include "common/Forms.h"
#include "common/Pointers.h"
#include "common/Shell.h"
#include "common/Trash.h"
#include "common/Units.h"

namespace tz {
namespace {

// Used as the line break inside message box texts.
const QString crlf = QStringLiteral("\r\n");

// These fill the pattern box, and the first, "*.*", is selected at load.
const QStringList patterns = {"*.*",   "*.exe", "*.txt", "*.rtf", "*.htm", "*.drv", "*.doc", "*.dll", "*.sys", "*.bas",
                              "*.frm", "*.mak", "*.vbp", "*.pfm", "*.ttf", "*.hlp", "*.lnk", "*.bmp", "*.gif", "*.jpeg",
                              "*.jpg", "*.ico", "*.cur", "*.wfm", "*.emf", "*.mp3", "*.mp4", "*.wav", "*.bat", "*.wmv"};

// The 28 x 28 picture is a 24-pixel circle inset by 2: a white "?" on blue for help, and a white
// right-pointing triangle on green otherwise.
QPixmap drawButtonPicture(bool help)
{
    QPixmap pm(28, 28);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(help ? QColor(40, 90, 200) : QColor(30, 150, 60));
    p.drawEllipse(QRectF(2, 2, 24, 24));
    p.setBrush(Qt::white);
    p.setPen(Qt::white);
    if (help) {
        QFont f = p.font();
        f.setBold(true);
        f.setPixelSize(18);
        p.setFont(f);
        p.drawText(QRectF(2, 2, 24, 24), Qt::AlignCenter, QStringLiteral("?"));
    } else {
        p.drawPolygon(QPolygonF({QPointF(11, 8), QPointF(20, 14), QPointF(11, 20)}));
    }
    return pm;
}

// Owner, group and other each give r, w, x or '-'. Owner read and write with group and other read
// gives "rw-r--r--".
QString permissionText(QFile::Permissions p)
{
    const std::pair<QFile::Permission, char> bits[] = {
        {QFile::ReadOwner, 'r'}, {QFile::WriteOwner, 'w'}, {QFile::ExeOwner, 'x'},
        {QFile::ReadGroup, 'r'}, {QFile::WriteGroup, 'w'}, {QFile::ExeGroup, 'x'},
        {QFile::ReadOther, 'r'}, {QFile::WriteOther, 'w'}, {QFile::ExeOther, 'x'}};
    QString out;
    for (const auto& [bit, c] : bits) out += (p & bit) ? QLatin1Char(c) : QLatin1Char('-');
    return out;
}

// Mouse events sent to the list itself (as scripted clicks are) reach its items as
// clicks on the viewport would. Enter on an item does what a double click does.
class ItemList : public QListWidget {
public:
    using QListWidget::QListWidget;
    // When unset, Enter falls back to the list's own key handling.
    std::function<void(QListWidgetItem*)> onEnter;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
        if (enter && currentItem() && onEnter)
            onEnter(currentItem());
        else
            QListWidget::keyPressEvent(e);
    }
    bool event(QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: {
            auto* m = static_cast<QMouseEvent*>(e);
            // The position is mapped from the list into viewport coordinates, and the event is
            // returned as handled so the list does not also act on the original.
            QMouseEvent inner(m->type(), viewport()->mapFrom(this, m->position().toPoint()), m->globalPosition(),
                              m->button(), m->buttons(), m->modifiers());
            QCoreApplication::sendEvent(viewport(), &inner);
            return true;
        }
        default: return QListWidget::event(e);
        }
    }
};

// Takes Enter in a box before the box acts on it.
class EnterKey : public QObject {
public:
    EnterKey(QObject* parent, std::function<void()> action) : QObject(parent), action_(std::move(action)) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        // Returning true consumes Enter before the box acts on it; every other event passes
        // through untouched.
        if (e->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        action_();
        return true;
    }

private:
    std::function<void()> action_;
};

}   // namespace

ExplorerForm::ExplorerForm()
{
    setWindowTitle(QStringLiteral("Talvane Files Explorer"));
    setDialogFrame();
    setStartMaximized(true);
    // This is the fallback icon for any file whose type has no icon of its own (see iconFor).
    defaultIcon_ = QIcon(plainFileIcon(36));

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 6, 6, 0);

    drvList_ = new DriveList(this, QStringLiteral("drvList"));
    drvList_->setCursor(tz::handPointer());
    dirList_ = new FolderList(this, QStringLiteral("dirList"));
    dirList_->setCursor(tz::handPointer());
    dirList_->setContextMenuPolicy(Qt::CustomContextMenu);
    filList_ = new FileList(this, QStringLiteral("filList"), QStringLiteral("*.*"));
    // The file list is never shown; it only supplies the folder, the pattern and the matching
    // names.
    filList_->hide();

    auto* picBuff = new QLabel(this);
    picBuff->setObjectName(QStringLiteral("picBuff"));
    picBuff->setFixedSize(36, 36);
    picBuff->hide();
    auto* picDefault = new QLabel(this);
    picDefault->setObjectName(QStringLiteral("picDefault"));
    picDefault->setPixmap(plainFileIcon(36));
    picDefault->hide();

    auto* picture2 = new QWidget(this);
    picture2->setObjectName(QStringLiteral("Picture2"));
    auto* top = new QGridLayout(picture2);
    top->setContentsMargins(0, 0, 0, 0);
    lblFilesCount_ = new QLabel(picture2);
    lblFilesCount_->setObjectName(QStringLiteral("lblFilesCount"));
    setTextColor(lblFilesCount_, Qt::red);
    lblFilesCount_->setTextFormat(Qt::PlainText);
    auto* label1 = new QLabel(QStringLiteral("Selected file:"), picture2);
    label1->setObjectName(QStringLiteral("Label1"));
    text1_ = new QLineEdit(picture2);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setFont(makeFont({"Arial", 9.75, true}));
    lblShow1_ = new QLabel(picture2);
    lblShow1_->setObjectName(QStringLiteral("lblShow1"));
    lblShow1_->setFont(makeFont({"Arial", 12, true}));
    lblShow1_->setTextFormat(Qt::PlainText);
    lblShow1_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    top->addWidget(lblFilesCount_, 0, 0, 1, 2);
    top->addWidget(label1, 1, 0);
    top->addWidget(text1_, 1, 1);
    top->addWidget(lblShow1_, 2, 0, 1, 2);
    top->setColumnStretch(1, 1);

    cboExtension_ = new QComboBox(this);
    cboExtension_->setObjectName(QStringLiteral("cboExtension"));
    cboExtension_->setEditable(true);
    cboExtension_->setInsertPolicy(QComboBox::NoInsert);
    cboExtension_->setMinimumWidth(160);

    auto* items = new ItemList(this);
    // The selection is set first so the path that is opened is the one just written to lblShow1_.
    items->onEnter = [this](QListWidgetItem* item) {
        select(item->text());
        shellOpenOrTell(lblShow1_->text());
    };
    listView_ = items;
    listView_->setObjectName(QStringLiteral("ListView1"));
    listView_->setViewMode(QListView::ListMode);
    listView_->setFlow(QListView::TopToBottom);
    listView_->setWrapping(true);
    listView_->setResizeMode(QListView::Adjust);
    listView_->setUniformItemSizes(true);
    // Batched layout with uniform item sizes keeps adding thousands of items from slowing the
    // window down.
    listView_->setLayoutMode(QListView::Batched);
    listView_->setIconSize(QSize(32, 32));
    listView_->setGridSize(QSize(240, 40));
    // Middle elision keeps both the start of a long name and its extension visible in the
    // 240-pixel cell.
    listView_->setTextElideMode(Qt::ElideMiddle);
    listView_->setContextMenuPolicy(Qt::CustomContextMenu);

    auto* cmdStart = new QPushButton(QStringLiteral("                  Start"), this);
    cmdStart->setObjectName(QStringLiteral("cmdStart"));
    cmdStart->setIcon(QIcon(drawButtonPicture(false)));
    auto* cmdHelp = new QPushButton(QStringLiteral("Help"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    cmdHelp->setIcon(QIcon(drawButtonPicture(true)));
    auto* command1 = new QPushButton(QStringLiteral("Go back to Main Page"), this);
    command1->setObjectName(QStringLiteral("Command1"));
    command2_ = new QPushButton(QStringLiteral("Go to Media Player"), this);
    command2_->setObjectName(QStringLiteral("Command2"));
    // The media player button stays hidden until offerMediaPlayer is called.
    command2_->hide();
    auto* command3 = new QPushButton(QStringLiteral("Search Files"), this);
    command3->setObjectName(QStringLiteral("Command3"));

    statusBar_ = new QStatusBar(this);
    statusBar_->setObjectName(QStringLiteral("fStatB"));
    statusBar_->setSizeGripEnabled(false);

    auto* left = new QVBoxLayout;
    left->addWidget(drvList_);
    left->addWidget(dirList_, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdStart, cmdHelp, command3, command2_, command1}) buttons->addWidget(b);
    buttons->addStretch(1);
    auto* patternRow = new QHBoxLayout;
    auto* patternLabel = new QLabel(QStringLiteral("Pattern:"), this);
    patternRow->addWidget(patternLabel);
    patternRow->addWidget(cboExtension_);
    patternRow->addStretch(1);

    grid->addLayout(left, 0, 0, 3, 1);
    grid->addWidget(picture2, 0, 1);
    grid->addLayout(patternRow, 1, 1);
    grid->addWidget(listView_, 2, 1);
    grid->addLayout(buttons, 3, 0, 1, 2);
    grid->addWidget(statusBar_, 4, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 2);
    grid->setColumnMinimumWidth(0, 240);
    dirList_->setMinimumWidth(200);
    // With an ignored horizontal policy, long folder or drive names do not widen the left column
    // past what the grid stretch gives it.
    dirList_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    drvList_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    grid->setRowStretch(2, 1);

    buildMenus();

    connect(drvList_, &DriveList::driveChosen, this, &ExplorerForm::driveChosen);
    connect(dirList_, &FolderList::pathChanged, this, &ExplorerForm::folderChanged);
    connect(dirList_, &FolderList::mouseMoved, this, [this] { hint(QStringLiteral("Browse folders")); });
    connect(dirList_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { popFeaturesDir_->popup(dirList_->viewport()->mapToGlobal(at)); });
    connect(cboExtension_, &QComboBox::activated, this, &ExplorerForm::choosePattern);
    // Enter on the typed pattern chooses it, whether or not it is an entry of the list.
    auto* enter = new EnterKey(cboExtension_, [this] { choosePattern(); });
    cboExtension_->installEventFilter(enter);
    // Key presses go to the combo's line edit while text is typed in it, so the filter sits on
    // both.
    cboExtension_->lineEdit()->installEventFilter(enter);
    connect(listView_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { select(item->text()); });
    // Arrow keys choose a file as a click does.
    connect(listView_, &QListWidget::itemSelectionChanged, this, [this] {
        // Arrow-key moves emit itemSelectionChanged with one selected item; multiple or empty
        // selections leave the shown path as it was.
        if (listView_->selectedItems().size() == 1) select(listView_->selectedItems().front()->text());
    });
    connect(listView_, &QListWidget::itemDoubleClicked, this, [this] { shellOpenOrTell(lblShow1_->text()); });
    connect(listView_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { popFeatures_->popup(listView_->viewport()->mapToGlobal(at)); });
    // The desktop's nearest match to a start menu is its list of installed programs;
    // its help is the documentation installed with the system.
    connect(cmdStart, &QPushButton::clicked, this, [] { shellOpenOrTell(QStringLiteral("/usr/share/applications")); });
    connect(cmdHelp, &QPushButton::clicked, this, [] { shellOpenOrTell(QStringLiteral("/usr/share/doc")); });
    connect(command1, &QPushButton::clicked, this, &Form::goBack);
    connect(command2_, &QPushButton::clicked, this, &ExplorerForm::goToMediaPlayer);
    connect(command3, &QPushButton::clicked, this, [] { Forms::show(QStringLiteral("ZozUdiz")); });
}

void ExplorerForm::buildMenus()
{
    // The helper names each action and wires it to a member slot; Properties uses a lambda instead
    // because it needs an argument.
    auto addItem = [this](QMenu* menu, const char* name, const QString& caption, void (ExplorerForm::*slot)()) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    popFeatures_ = new QMenu(QStringLiteral("File"), this);
    popFeatures_->setObjectName(QStringLiteral("popFeatures"));
    addItem(popFeatures_, "popFeaturesOpen", QStringLiteral("Open\\Copy\\Rename....."), &ExplorerForm::openWithDialog);
    QAction* props = popFeatures_->addAction(QStringLiteral("File Properties..."));
    props->setObjectName(QStringLiteral("popFeaturesProperties"));
    connect(props, &QAction::triggered, this, [this] { showProperties(selectedPath()); });
    addItem(popFeatures_, "popFeaturesRename", QStringLiteral("Rename File"), &ExplorerForm::renameFile);
    addItem(popFeatures_, "popFeaturesDelete", QStringLiteral("Delete File"), &ExplorerForm::deleteFile);
    addItem(popFeatures_, "popFeaturesCopy", QStringLiteral("Copy File within the same Directory"),
            &ExplorerForm::copyWithinFolder);
    addItem(popFeatures_, "popFeaturesCopy2", QStringLiteral("Copy File to a different Directory"),
            &ExplorerForm::moveToFolder);
    popFeatures_->addSeparator()->setObjectName(QStringLiteral("mnuSep1"));
    orderAZ_ = popFeatures_->addAction(QStringLiteral("Ascending Order"));
    orderAZ_->setObjectName(QStringLiteral("mnuOrderAZ"));
    orderZA_ = popFeatures_->addAction(QStringLiteral("Descending Order"));
    orderZA_->setObjectName(QStringLiteral("mnuOrderZA"));
    for (QAction* a : {orderAZ_, orderZA_}) {
        a->setCheckable(true);
        // Triggering toggles the clicked action's own check state, so sortItems then sets both
        // explicitly to keep exactly one checked, even when the checked entry is clicked again.
        connect(a, &QAction::triggered, this, [this, a] { sortItems(a == orderAZ_); });
    }

    popFeaturesDir_ = new QMenu(QStringLiteral("Directory"), this);
    popFeaturesDir_->setObjectName(QStringLiteral("popFeaturesDir"));
    addItem(popFeaturesDir_, "popFeaturesDirCreate", QStringLiteral("Create Directory"), &ExplorerForm::createFolder);
    addItem(popFeaturesDir_, "popFeaturesDirDelete", QStringLiteral("Delete Directory"), &ExplorerForm::deleteFolder);
    addItem(popFeaturesDir_, "popFreaturesDirProperties", QStringLiteral("Properties..."),
            &ExplorerForm::folderProperties);
    addItem(popFeaturesDir_, "popFeaturesDirRename", QStringLiteral("Rename"), &ExplorerForm::renameFolder);
}

void ExplorerForm::load()
{
    cboExtension_->addItems(patterns);
    cboExtension_->setCurrentIndex(0);
    // Opening the folder reads it and sets the count label.
    if (!dirList_->open(QDir::currentPath())) dirList_->open(QDir::rootPath());
    drvList_->selectDriveOf(dirList_->path());
}

void ExplorerForm::offerMediaPlayer() { command2_->show(); }

void ExplorerForm::folderChanged()
{
    filList_->setFolder(dirList_->path());
    readFolder();
    // Only the label is cleared; the Selected file text box keeps its last path.
    lblShow1_->clear();
}

void ExplorerForm::driveChosen(const QString& root)
{
    // When the drive cannot be opened, the drive list is set back to the drive of the folder still
    // shown.
    if (!dirList_->open(root)) drvList_->selectDriveOf(dirList_->path());
}

QIcon ExplorerForm::iconFor(const QString& name)
{
    static const QMimeDatabase mimes;
    // The type is guessed from the name's extension alone, so file contents are never read. Files
    // of one type share a single cached icon.
    const QMimeType type = mimes.mimeTypeForFile(name, QMimeDatabase::MatchExtension);
    const auto cached = iconCache_.constFind(type.name());
    if (cached != iconCache_.cend()) return *cached;
    const QIcon typeIcon = fileTypeIcon(type);
    QIcon icon = defaultIcon_;
    if (!typeIcon.isNull()) {
        // Drawn 32 x 32 at the top-left of a 36 x 36 buffer, as every icon of the list.
        QPixmap buffer(36, 36);
        buffer.fill(Qt::transparent);
        QPainter p(&buffer);
        p.drawPixmap(0, 0, typeIcon.pixmap(32, 32));
        p.end();
        icon = QIcon(buffer);
    }
    // A type without an icon caches the default icon too, so fileTypeIcon is asked at most once
    // per type.
    iconCache_.insert(type.name(), icon);
    return icon;
}

void ExplorerForm::readFolder()
{
    // The generation is taken before events run. If events destroy the form (caught by the
    // QPointer) or start a newer read, this one stops before touching the list.
    const int generation = ++readGeneration_;
    QPointer<ExplorerForm> self(this);
    letEventsRun();
    if (!self || generation != readGeneration_) return;
    listView_->clear();
    imgFiles_.clear();
    setCursor(Qt::WaitCursor);
    setStatus(QStringLiteral("Retrieving files in folder: ") + filList_->folder());
    const QStringList names = filList_->names();
    imgFiles_.reserve(names.size());
    // Long folders fill in slices with events between them, so the window never
    // stands still for long; a newer read started meanwhile ends this one.
    QElapsedTimer slice;
    slice.start();
    QList<QListWidgetItem*> pending;
    for (qsizetype i = 0; i < names.size(); ++i) {
        imgFiles_ << iconFor(names[i]);
        pending << new QListWidgetItem(imgFiles_.back(), names[i]);
        // A batch is added once 25 ms have passed since the slice began, or at the last name. An
        // empty folder skips the loop and ends with a count of 0.
        if (slice.elapsed() >= 25 || i + 1 == names.size()) {
            for (QListWidgetItem* item : pending) listView_->addItem(item);
            pending.clear();
            letEventsRun();
            if (!self || generation != readGeneration_) return;
            slice.restart();
        }
    }
    clearStatus();
    unsetCursor();
    // The count is taken from the list widget, so it matches the items actually added.
    setCountLabel();
}

void ExplorerForm::setCountLabel()
{
    lblFilesCount_->setText(QStringLiteral("Files in directory ") + dirList_->path() + QStringLiteral(": ") +
                            QString::number(listView_->count()));
}

void ExplorerForm::choosePattern()
{
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->clear();
    const QString pattern = cboExtension_->currentText();
    // A blank or whitespace-only pattern is refused before any folder is read.
    if (pattern.trimmed().isEmpty()) {
        msgBox(QStringLiteral("No search pattern yet"));
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A folder that is highlighted but not yet opened is opened first, so the pattern applies to
    // the folder the user is looking at.
    if (dirList_->highlighted() != dirList_->path()) {
        // Opening reads the folder with the old pattern; the new one follows at once.
        const QSignalBlocker quiet(dirList_);
        dirList_->openHighlighted();
        filList_->setFolder(dirList_->path());
    }
    filList_->setPattern(pattern);
    readFolder();
    lblShow1_->clear();
    QApplication::restoreOverrideCursor();
}

void ExplorerForm::select(const QString& name)
{
    // The same full path goes to both the label, which the menus read as the selection, and the
    // text box, which is what goes to the media player.
    const QString path = files::explorerPath(filList_->folder(), name);
    lblShow1_->setText(path);
    text1_->setText(path);
}

void ExplorerForm::sortItems(bool ascending)
{
    listView_->sortItems(ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    orderAZ_->setChecked(ascending);
    orderZA_->setChecked(!ascending);
}

void ExplorerForm::setStatus(const QString& text)
{
    statusBar_->showMessage(text);
    // While held, hover hints cannot replace this message; only clearStatus releases it.
    statusHold_ = true;
}

void ExplorerForm::clearStatus()
{
    statusBar_->clearMessage();
    statusHold_ = false;
}

void ExplorerForm::hint(const QString& text)
{
    // Skipping an identical text avoids re-showing the same hint on every mouse move over the
    // folder list.
    if (!statusHold_ && statusBar_->currentMessage() != text) statusBar_->showMessage(text);
}

QString ExplorerForm::selectedPath() const { return lblShow1_->text(); }

QString ExplorerForm::highlightedFolder() const { return dirList_->highlighted(); }

void ExplorerForm::errorReport(const QString& tag, const files::Result& result)
{
    // The tag goes on its own line, followed by the error number, five spaces and the description.
    msgBox(tag + crlf + QString::number(result.number) + QStringLiteral("     ") + result.description);
}

bool ExplorerForm::askOverwrite(const QString& target)
{
    // A missing target needs no question and counts as consent.
    if (!files::exists(target)) return true;
    return msgBox(target + QStringLiteral(" already exists.") + crlf + QStringLiteral("Do you want to replace it?"),
                  Buttons::YesNo, Icon::Exclamation, QStringLiteral("Save As"), 1) == Answer::Yes;
}

void ExplorerForm::openWithDialog()
{
    // The three values are the dialog's title, the starting path and the filter.
    chooseOpenFile({QStringLiteral("Right-Click on a FILE or FOLDER to make your changes"), selectedPath(),
                    QStringLiteral("All Files (*)")});
}

void ExplorerForm::showProperties(const QString& path)
{
    const QFileInfo info(path);
    // An empty path or a vanished file gives a bare "Error". The cursor is reset because
    // folderProperties sets the wait cursor before calling here.
    if (path.isEmpty() || !info.exists()) {
        msgBox(QStringLiteral("Error"));
        unsetCursor();
        return;
    }
    static const QMimeDatabase mimes;
    auto* dialog = new QDialog(this);
    dialog->setObjectName(QStringLiteral("dlgProperties"));
    // The dialog is not modal and deletes itself when closed, so several can be open at once.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // A path with no file name part, such as the root folder, is titled by the path alone and
    // without the " Properties" suffix.
    dialog->setWindowTitle(info.fileName().isEmpty() ? path : info.fileName() + QStringLiteral(" Properties"));
    auto* form = new QFormLayout(dialog);
    auto row = [&](const QString& caption, const QString& value, const char* name) {
        auto* v = new QLabel(value, dialog);
        v->setObjectName(QLatin1String(name));
        v->setTextFormat(Qt::PlainText);
        v->setTextInteractionFlags(Qt::TextSelectableByMouse);
        form->addRow(caption, v);
    };
    const auto when = [](const QDateTime& t) {
        // Times the file system does not report, often the creation time, show as "-".
        return t.isValid() ? t.toString(QStringLiteral("dd-MM-yyyy hh:mm:ss")) : QStringLiteral("-");
    };
    row(QStringLiteral("Name:"), info.fileName().isEmpty() ? path : info.fileName(), "lblName");
    row(QStringLiteral("Folder:"), info.absolutePath(), "lblFolder");
    row(QStringLiteral("Type:"), info.isDir() ? QStringLiteral("Folder") : mimes.mimeTypeForFile(info).comment(),
        "lblType");
    if (!info.isDir())
        row(QStringLiteral("Size:"), QLocale(QLocale::English).toString(info.size()) + QStringLiteral(" bytes"),
            "lblSize");
    row(QStringLiteral("Created:"), when(info.birthTime()), "lblCreated");
    row(QStringLiteral("Modified:"), when(info.lastModified()), "lblModified");
    row(QStringLiteral("Accessed:"), when(info.lastRead()), "lblAccessed");
    row(QStringLiteral("Owner:"), info.owner(), "lblOwner");
    row(QStringLiteral("Permissions:"), permissionText(info.permissions()), "lblPermissions");
    auto* ok = new QPushButton(QStringLiteral("OK"), dialog);
    ok->setObjectName(QStringLiteral("cmdOK"));
    connect(ok, &QPushButton::clicked, dialog, &QDialog::close);
    form->addRow(ok);
    dialog->show();
    unsetCursor();
}

void ExplorerForm::renameFile()
{
    const QString path = selectedPath();
    if (path.isEmpty()) return;
    const QString current = files::pathSection(path).name;
    for (;;) {
        const QString answer =
            inputBox(QStringLiteral("Type new name including extension"), QStringLiteral("Rename file"), current);
        // An empty answer, including a cancelled box, ends without renaming.
        if (answer.isEmpty()) return;
        // A slash would point into another folder, so the box is asked again with the old name.
        if (answer.contains(QLatin1Char('/'))) {
            msgBox(QStringLiteral("Rename file within same directory only"));
            continue;
        }
        const files::Result r = files::renameFile(path, answer);
        // A failed rename is reported once and not retried.
        if (!r.ok()) errorReport(QStringLiteral("popFeatureRename_click"), r);
        return;
    }
}

void ExplorerForm::deleteFile()
{
    // Both a selected item and a recorded path are needed, so a path left over after the selection
    // is cleared cannot be deleted.
    if (listView_->selectedItems().isEmpty() || selectedPath().isEmpty()) return;
    const QString path = selectedPath();
    if (msgBox(QStringLiteral("Sure to delete ") + path + crlf + QStringLiteral("It will be moved to the Trash."),
               Buttons::YesNo, Icon::Question, {}, 1) != Answer::Yes)
        return;
    // The file goes to the Trash rather than being removed outright.
    const files::Result r = files::moveToTrash(path);
    if (!r.ok()) return errorReport(QStringLiteral("popFeaturesDelete_Click"), r);
    letEventsRun();
    listView_->clearSelection();
}

void ExplorerForm::copyWithinFolder()
{
    if (listView_->selectedItems().isEmpty() || selectedPath().isEmpty()) return;
    const QString source = selectedPath();
    const auto target = chooseSaveFile({QString(), source, QStringLiteral("Text Files (*.txt);;All Files (*)")});
    // A cancelled dialog, the same path, or another path to the same file all end silently,
    // because copying a file onto itself would destroy it.
    if (!target || *target == source || files::sameFile(*target, source)) return;
    if (!askOverwrite(*target)) return;
    // Overwriting is allowed because askOverwrite has already confirmed it.
    const files::Result r = files::copyFile(source, *target, true);
    if (!r.ok()) errorReport(QStringLiteral("popFeaturesCopy_Click"), r);
}

void ExplorerForm::moveToFolder()
{
    const QString source = selectedPath();
    if (source.isEmpty()) return;
    const QString tag = QStringLiteral("popFeaturesCopy2_Click");
    std::optional<QString> target;
    for (;;) {
        target = chooseSaveFile({QString(), source, QStringLiteral("Text Files (*.txt);;All Files (*)")});
        if (!target) return;
        // The dialog is shown again until the chosen folder differs from the source's folder.
        if (!files::sameFolder(files::pathSection(*target).folder, files::pathSection(source).folder)) break;
        msgBox(QStringLiteral("Cannot move to the same directory"));
    }
    const QString folder = files::pathSection(*target).folder;
    if (!files::isFolder(folder)) {
        if (msgBox(QStringLiteral("Directory ") + crlf + folder + QStringLiteral(" does not exist") + crlf +
                       QStringLiteral("Create it?"),
                   Buttons::YesNo, Icon::Question) != Answer::Yes)
            return;
        const files::Result made = files::createFolderPath(folder);
        if (!made.ok()) return errorReport(tag, made);
        // The folder tree is refreshed so the newly created folders appear in it.
        dirList_->refresh();
    }
    if (!askOverwrite(*target)) return;
    const files::Result r = files::moveFile(source, *target, true);
    if (!r.ok()) return errorReport(tag, r);
    letEventsRun();
}

void ExplorerForm::createFolder()
{
    const QString base = highlightedFolder();
    for (int attempt = 0; attempt < 2; ++attempt) {
        const QString answer =
            inputBox(QStringLiteral("Type full directory specification:"), QStringLiteral("Create directory"), base);
        if (answer.isEmpty()) return;
        // A relative answer is placed under the highlighted folder, while an absolute answer is
        // kept as typed, following QDir::filePath.
        const files::Result r = files::createFolder(QDir(base).filePath(answer));
        if (r.ok()) {
            letEventsRun();
            dirList_->refresh();
            return;
        }
        // Only the first "exists or no access" failure gets a retry; any other error, or a second
        // failure, is reported.
        if (attempt == 0 && files::isExistsOrAccessError(r)) {
            msgBox(QStringLiteral("Directory already exists/access error"));
            continue;
        }
        errorReport(QStringLiteral("popFeaturesDirCreate_click"), r);
        return;
    }
}

void ExplorerForm::deleteFolder()
{
    const QString folder = highlightedFolder();
    if (msgBox(QStringLiteral("Sure to delete ") + folder + QLatin1Char('\n') +
                   QStringLiteral("and all its contents?") + QLatin1Char('\n') +
                   QStringLiteral("They will be moved to the Trash."),
               Buttons::YesNo, Icon::Question, {}, 1) != Answer::Yes)
        return;
    const files::Result r = files::moveToTrash(folder);
    // The tree is refreshed whether or not the move succeeded, so it shows what actually remains
    // on disk.
    dirList_->refresh();
    if (!r.ok()) errorReport(QStringLiteral("popFeaturesDirDelete_click"), r);
}

void ExplorerForm::folderProperties()
{
    // The window title becomes the bracketed folder path, and the wait cursor is set before the
    // properties are gathered.
    setWindowTitle(QLatin1Char('[') + dirList_->path() + QLatin1Char(']'));
    setCursor(Qt::WaitCursor);
    letEventsRun();
    showProperties(dirList_->path());
}

void ExplorerForm::renameFolder()
{
    const QString folder = highlightedFolder();
    const QString current = QFileInfo(folder).fileName();
    for (;;) {
        const QString answer = inputBox(QStringLiteral("Type new name"), QStringLiteral("Rename directory"), current);
        if (answer.isEmpty()) return;
        if (answer.contains(QLatin1Char('/'))) {
            msgBox(QStringLiteral("Rename directory within same path only"));
            continue;
        }
        const files::Result r = files::renameFolder(folder, answer);
        if (!r.ok()) return errorReport(QStringLiteral("popDirListRename_click"), r);
        // After a successful rename the folder is opened under its new name, which also re-reads
        // the file list through pathChanged.
        dirList_->open(files::joinPath(QFileInfo(folder).path(), answer));
        return;
    }
}

void ExplorerForm::goToMediaPlayer()
{
    // The path is copied before the Explorer form is unloaded below, since the form may not
    // outlive that call.
    const QString path = text1_->text();
    if (Form* media = Forms::show(QStringLiteral("Media")))
        if (auto* box = media->findChild<QLineEdit*>(QStringLiteral("txtInput"))) box->setText(path);
    Forms::unload(QStringLiteral("Explorer"));
}

TZ_REGISTER_FORM("Explorer", ExplorerForm, "Login", false)

}   // namespace tz
