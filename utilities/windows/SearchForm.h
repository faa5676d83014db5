#pragma once
#include <chrono>

#include "common/Form.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tz {

class DriveList;
class FileList;
class FolderList;

// `ZozUdiz`: finds the files matching a pattern in a folder and all folders below it.
class SearchForm : public Form {
    Q_OBJECT
public:
    SearchForm();
    void load() override;
    void unload() override;
    // How many paths the results list takes before the search gives up adding.
    void setListCapacity(qsizetype capacity) { capacity_ = capacity; }
    bool searching() const { return searching_; }
    // How long the search reads before the window shows what it found and takes events.
    void setSliceTime(std::chrono::milliseconds slice) { slice_ = slice; }

private:
    void searchPressed();
    void exitPressed();
    void runSearch();
    void reset();
    void driveChosen(const QString& root);

    QWidget* criteria_ = nullptr;
    QWidget* results_ = nullptr;
    QLineEdit* txtSearchSpec_ = nullptr;
    DriveList* drvList_ = nullptr;
    FolderList* dirList_ = nullptr;
    FileList* filList_ = nullptr;
    QLabel* lblCount_ = nullptr;
    QListWidget* lstFoundFiles_ = nullptr;
    QPushButton* cmdSearch_ = nullptr;
    QPushButton* cmdExit_ = nullptr;
    qsizetype capacity_ = 1000000;
    std::chrono::milliseconds slice_{10};
    bool searching_ = false;
};

}   // namespace tz
