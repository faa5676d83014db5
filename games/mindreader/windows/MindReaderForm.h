#pragma once
// `frmM` (Mind Reader): the table of 99 numbered symbols and the result, over the
// rules in games/mindreader.
#include "common/Form.h"
#include "games/mindreader/MindReader.h"

#include <array>

class QLabel;
class QPushButton;

namespace tz {

class MindReaderForm : public Form {
    Q_OBJECT
public:
    MindReaderForm();
    void load() override;

private:
    void dealTable();
    void capture();
    void again();

    mindreader::Table table_;
    QWidget* tableBox_ = nullptr;
    std::array<QLabel*, mindreader::kEntries + 1> symbols_{};
    QLabel* result_ = nullptr;
    QPushButton* capture_ = nullptr;
};

}   // namespace tz
