#pragma once
#include <QPushButton>
#include <array>

#include "common/Form.h"

class QGroupBox;
class QLabel;

namespace tz {

// An element button: its family colour, the symbol large and the atomic number small.
class ElementButton : public QPushButton {
    Q_OBJECT
public:
    ElementButton(QWidget* parent, int z);
    int atomicNumber() const { return z_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int z_;
};

// `FrmP`: the periodic table with its key-information panel.
class PeriodicTableForm : public Form {
    Q_OBJECT
public:
    PeriodicTableForm();
    void ShowElement(int z);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void buildPanel();
    void buildDecoration();
    void buildHistory();

    std::array<QLabel*, 11> values_{};
    std::array<QLabel*, 10> captions_{};
    QLabel* title_ = nullptr;
    QGroupBox* historyLeft_ = nullptr;
    QGroupBox* historyRight_ = nullptr;
};

}   // namespace tz
