/*
 * Declares the explorer window, a form that combines drive, folder and file lists, an extension
 * chooser, a list view, status widgets and two popup menus. Private handlers cover reading and
 * sorting the folder, the status bar and the file and folder commands. offerMediaPlayer is its one
 * public entry besides load.
 */
#pragma once
#include "common/FileOperations.h"
#include "common/Form.h"

#include <QHash>
#include <QIcon>

// Forward declarations are enough here because the class holds these types only through pointers;
// the full headers are needed only where the widgets are built.
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QStatusBar;

namespace tz {

class DriveList;
class FileList;
class FolderList;

// `Explorer`: drives, folder tree and the files of the open folder with their icons,
// and the file and folder commands of its two popup menus.
class ExplorerForm : public Form {
    Q_OBJECT
public:
    ExplorerForm();
    void load() override;

    // Shown when the media player opened this window.
    void offerMediaPlayer();

private:
    void buildMenus();
    void readFolder();
    void setCountLabel();
    void folderChanged();
    void driveChosen(const QString& root);
    void choosePattern();
    void select(const QString& name);
    void sortItems(bool ascending);
    QIcon iconFor(const QString& name);

    void setStatus(const QString& text);
    void clearStatus();
    void hint(const QString& text);

    QString selectedPath() const;
    QString highlightedFolder() const;
    void errorReport(const QString& tag, const files::Result& result);
    bool askOverwrite(const QString& target);

    void openWithDialog();
    void showProperties(const QString& path);
    void renameFile();
    void deleteFile();
    void copyWithinFolder();
    void moveToFolder();
    void createFolder();
    void deleteFolder();
    void folderProperties();
    void renameFolder();
    void goToMediaPlayer();

    // Every widget pointer starts as nullptr until the window builds its controls.
    DriveList* drvList_ = nullptr;
    FolderList* dirList_ = nullptr;
    FileList* filList_ = nullptr;
    QComboBox* cboExtension_ = nullptr;
    QListWidget* listView_ = nullptr;
    QLabel* lblFilesCount_ = nullptr;
    QLabel* lblShow1_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QStatusBar* statusBar_ = nullptr;
    QPushButton* command2_ = nullptr;
    QMenu* popFeatures_ = nullptr;
    QMenu* popFeaturesDir_ = nullptr;
    QAction* orderAZ_ = nullptr;
    QAction* orderZA_ = nullptr;
    QList<QIcon> imgFiles_;
    // Icons already made, looked up by string so that a repeated name does not build its icon
    // twice.
    QHash<QString, QIcon> iconCache_;
    QIcon defaultIcon_;
    bool statusHold_ = false;
    // A counter kept beside readFolder; it is an int that starts at zero.
    int readGeneration_ = 0;
};

}   // namespace tz
