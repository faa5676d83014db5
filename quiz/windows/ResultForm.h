#pragma once
#include "common/Form.h"
#include "quiz/QuizRules.h"

class QLineEdit;

namespace tz {

// `QuizR25` to `QuizR30`: the result of a run of 25 or more, confirmed once by "OK!",
// which appends it to the record file.
class ResultForm : public Form {
    Q_OBJECT
public:
    explicit ResultForm(const quiz::ResultRow& row);
    void load() override;

    // The Name box as the player left it (the certificate reads it).
    QString playerName() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void confirm();

    const quiz::ResultRow& row_;
    QString recordPath_;
    QLineEdit* name_ = nullptr;
    bool confirming_ = false;
};

}   // namespace tz
