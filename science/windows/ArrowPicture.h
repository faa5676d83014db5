#pragma once
#include <QWidget>

namespace tz {

// An orbital's electrons drawn as arrows: one up arrow, or an up and a down arrow.
// Vector-drawn, so it stays crisp at any size.
class ArrowPicture : public QWidget {
    Q_OBJECT
public:
    ArrowPicture(QWidget* parent, const QString& name, bool pair);
    bool isPair() const { return pair_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool pair_;
};

}   // namespace tz
