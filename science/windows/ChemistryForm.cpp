/*
 * Builds the electron configuration window: an atomic number box with three buttons, and an answer
 * frame with one column per subshell holding its name, electron count and one or three orbital
 * boxes. Every orbital box stacks a single-arrow and a paired-arrow picture, and display makes at
 * most one of them visible from the configuration; load and refresh hide them all. The number goes
 * through checkAtomicNumber and tellChecked, and only a value above zero is displayed.
 */
#include "science/windows/ChemistryForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include "common/ClassicControls.h"
#include "common/Controls.h"
#include "common/MenuBar.h"
#include "common/Pointers.h"
#include "common/Shapes.h"
#include "common/TellChecked.h"
#include "common/Units.h"
#include "science/windows/ArrowPicture.h"

namespace tz {
namespace {

constexpr int kSWidth = 760;
constexpr int kPWidth = 2040;
constexpr int kBoxTop = 1440;
constexpr int kBoxHeight = 600;

// Left edge and width of each subshell's column inside the answer frame.
struct Column {
    int x;
    int width;
    int boxes;
    int firstOrbital;
};
// Columns sit side by side from x = 60: one-box columns are kSWidth wide, three-box columns
// kPWidth; firstOrbital numbers the boxes 0 to 9 across the frame and indexes single_ and pair_.
constexpr Column kColumns[science::kSubshells] = {
    {60, kSWidth, 1, 0},
    {60 + kSWidth, kSWidth, 1, 1},
    {60 + 2 * kSWidth, kPWidth, 3, 2},
    {60 + 2 * kSWidth + kPWidth, kSWidth, 1, 5},
    {60 + 3 * kSWidth + kPWidth, kPWidth, 3, 6},
    {60 + 3 * kSWidth + 2 * kPWidth, kSWidth, 1, 9},
};
// Both arrays run parallel to kColumns by subshell index.
const char* const kNameLabels[] = {"lbl1s", "lbl2s", "lbl2p", "lbl3s", "lbl3p", "lbl4s"};
const char* const kCountLabels[] = {"lblOne", "lblTwo", "lblThree", "lblFour", "lblFive", "lblSix"};

QLabel* bordered(QWidget* parent, const QString& name, const QRect& twips)
{
    QLabel* l = addLabel(parent, name, QString(), twips);
    l->setFrameShape(QFrame::Box);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

}   // namespace

ChemistryForm::ChemistryForm()
{
    setWindowTitle(QStringLiteral("Electronic Configuration of Elements ( till Z=20)"));
    setDialogFrame();
    setFixedTwipSize(7380, 3525);

    QMenuBar* bar = addMenuBar(this);
    addMenuItem(addMenu(bar, QStringLiteral("mnuFile"), QStringLiteral("File")), QStringLiteral("mnuRefresh"),
                QStringLiteral("Refresh"), [this] { refresh(); });
    QWidget* body = addBodyBelow(this, bar);

    QGroupBox* top = addFrame(body, QStringLiteral("Frame1"), QString(), QRect(60, 30, 7260, 600));
    addLabel(top, QStringLiteral("Label1"), QStringLiteral("Enter Atomic Number:"), QRect(120, 180, 2100, 285));
    number_ = addTextBox(top, QStringLiteral("txtNumber"), QRect(2250, 135, 540, 345));
    // At most two characters can be typed; the value itself is judged by checkAtomicNumber.
    number_->setMaxLength(2);
    const struct {
        const char* name;
        const char* caption;
        int x;
        // A null action marks Exit, which is wired to goBack instead; only the Ok entry becomes
        // the default button.
        void (ChemistryForm::*action)();
    } kButtons[] = {{"cmdOk", "&Ok", 3000, &ChemistryForm::showConfiguration},
                    {"cmdRefresh", "&Refresh", 4380, &ChemistryForm::refresh},
                    {"cmdExit", "E&xit", 5760, nullptr}};
    for (const auto& b : kButtons) {
        QPushButton* button =
            addButton(top, QString::fromLatin1(b.name), QString::fromLatin1(b.caption), QRect(b.x, 120, 1260, 390));
        button->setCursor(tz::handPointer());
        if (b.action)
            connect(button, &QPushButton::clicked, this, b.action);
        else
            connect(button, &QPushButton::clicked, this, &Form::goBack);
        if (b.action == &ChemistryForm::showConfiguration) setDefaultButton(button);
    }

    QGroupBox* answer = addFrame(body, QStringLiteral("Frame2"), QStringLiteral("Answer"), QRect(60, 690, 7260, 2220));
    addLabel(answer, QStringLiteral("Label2"), QStringLiteral("Element = "), QRect(120, 300, 1140, 285));
    element_ = bordered(answer, QStringLiteral("lblElement"), QRect(1260, 270, 2340, 330));
    addLabel(answer, QStringLiteral("Label3"), QStringLiteral("Atomic Wt = "), QRect(3780, 300, 1380, 285));
    weight_ = bordered(answer, QStringLiteral("lblAtmWt"), QRect(5160, 270, 1500, 330));
    new LineControl(answer, QStringLiteral("Line1"), 60, 690, 7200, 690, Qt::black);

    for (int s = 0; s < science::kSubshells; ++s) {
        const Column& c = kColumns[s];
        // A divider line before every column but the first.
        if (s > 0) new LineControl(answer, arrayName(QStringLiteral("Line2"), s), c.x, 690, c.x, 2160, Qt::black);
        const int mid = c.x + c.width / 2;
        names_[s] = bordered(answer, QString::fromLatin1(kNameLabels[s]), QRect(mid - 270, 810, 420, 300));
        // The count sits right of the name, 60 twips higher and in a smaller font, like an
        // exponent.
        counts_[s] = bordered(answer, QString::fromLatin1(kCountLabels[s]), QRect(mid + 150, 750, 210, 210));
        counts_[s]->setFont(makeFont({"MS Sans Serif", 6.75, false}));
        // Only the three-box columns get a caption: s == 2 is labelled 2P, the other one (s == 4)
        // 3P.
        if (c.boxes == 3) {
            const bool second = s == 2;
            QLabel* caption = addLabel(answer, QString::fromLatin1(second ? "lblP" : "lblpp"),
                                       QString::fromLatin1(second ? "2Px    2Py    2Pz" : "3Px    3Py    3Pz"),
                                       QRect(c.x + 60, 1170, c.width - 120, 255));
            caption->setAlignment(Qt::AlignCenter);
        }
        const int boxWidth = c.boxes == 3 ? 600 : 480;
        // Boxes are centred on the column; e.g. the 2p column has mid = 1580 + 1020 = 2600, so its
        // three 600-wide boxes start at 2600 - 900 = 1700.
        const int left = mid - boxWidth * c.boxes / 2;
        for (int b = 0; b < c.boxes; ++b) {
            const int o = c.firstOrbital + b;
            const QRect box(left + boxWidth * b, kBoxTop, boxWidth, kBoxHeight);
            auto* frame =
                new ShapeControl(answer, arrayName(QStringLiteral("shpBox"), o), ShapeControl::Kind::Rectangle, box);
            frame->setFill(Qt::white, Qt::SolidPattern);
            single_[o] = new ArrowPicture(answer, arrayName(QStringLiteral("imgUp"), o), false);
            pair_[o] = new ArrowPicture(answer, arrayName(QStringLiteral("imgUpDown"), o), true);
            // Both pictures share one rectangle inset 30 twips, so whichever is visible fills the
            // box without covering its outline.
            for (ArrowPicture* picture : {single_[o], pair_[o]})
                picture->setGeometry(twipRect(box.x() + 30, box.y() + 30, box.width() - 60, box.height() - 60));
        }
    }
}

void ChemistryForm::load() { hideArrows(); }

void ChemistryForm::hideArrows()
{
    for (int o = 0; o < science::kOrbitals; ++o) {
        single_[o]->hide();
        pair_[o]->hide();
    }
}

void ChemistryForm::showConfiguration()
{
    const science::NumberCheck check = science::checkAtomicNumber(number_->text());
    // Nothing is displayed unless the check stands and its value is above zero.
    if (tellChecked(this, check) && check.value > 0) display(check.value);
}

void ChemistryForm::display(int z)
{
    const science::Configuration c = science::configurationOf(z);
    for (int s = 0; s < science::kSubshells; ++s) {
        // An empty subshell shows a blank name and count rather than a 0.
        const bool occupied = c.electrons[s] > 0;
        names_[s]->setText(occupied ? science::subshellName(s) : QString());
        counts_[s]->setText(occupied ? QString::number(c.electrons[s]) : QString());
    }
    for (int o = 0; o < science::kOrbitals; ++o) {
        // Each picture is visible only for its own case, so an orbital that is neither Single nor
        // Pair shows no arrow.
        single_[o]->setVisible(c.orbitals[o] == science::Arrows::Single);
        pair_[o]->setVisible(c.orbitals[o] == science::Arrows::Pair);
    }
    const science::ChemistryElement& e = science::chemistryElement(z);
    element_->setText(QString::fromLatin1(e.text));
    weight_->setText(QString::fromLatin1(e.weight));
}

void ChemistryForm::refresh()
{
    for (int s = 0; s < science::kSubshells; ++s) {
        names_[s]->clear();
        counts_[s]->clear();
    }
    number_->clear();
    element_->clear();
    weight_->clear();
    // Pictures are hidden, not destroyed, so display can show them again.
    hideArrows();
}

TZ_REGISTER_FORM("frmChemistry", ChemistryForm, "sci", true)

}   // namespace tz
