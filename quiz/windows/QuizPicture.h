#pragma once
#include <QRect>
#include <QWidget>

#include "quiz/QuestionBank.h"

namespace tz {

// A question's illustration, drawn in code at any size ("Image1", and "Image2" where a
// row has two pictures).
class QuizPicture : public QWidget {
    Q_OBJECT
public:
    QuizPicture(QWidget* parent, quiz::Picture picture, int part = 0);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    quiz::Picture picture_;
    int part_;
};

// Places the pictures of a row within `area` (twips).
void addQuizPictures(QWidget* form, quiz::Picture picture, const QRect& area);

}   // namespace tz
