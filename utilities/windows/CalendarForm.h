#pragma once
#include "common/ControlArray.h"
#include "common/Form.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace tz {

// `frmcalendar`: one month as a grid of day buttons for a typed or stepped year.
class CalendarForm : public Form {
    Q_OBJECT
public:
    CalendarForm();
    void load() override;
    void activated() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showThisMonth();
    void redraw();
    void enterYearBox();
    void migrate();
    void setMonthText(QComboBox* box, const QString& text);

    QLineEdit* year_ = nullptr;
    QComboBox* month_ = nullptr;
    QComboBox* migrateMonth_ = nullptr;
    QLineEdit* migrateYear_ = nullptr;
    QLabel* daysPassed_ = nullptr;
    QLabel* daysLeft_ = nullptr;
    ControlArray<QPushButton> days_{QStringLiteral("cmddays")};
};

}   // namespace tz
