/*
 * Builds the Mind Reader window: four lines of instructions, a table of 99 numbered symbols, and a
 * result panel with three buttons. Loading deals a table from the mindreader rules and writes each
 * entry's symbol into its label. Capture hides the table and copies entry 9's symbol into the
 * result. Again deals a fresh table and shows the table and the Capture button again.
 */
#include "games/mindreader/windows/MindReaderForm.h"

#include <QLabel>
#include <QPushButton>

#include "common/Controls.h"
#include "common/Random.h"
#include "common/Shapes.h"
#include "common/Units.h"

namespace tz {
namespace {

// Positions use the same units as the window's fixed size. The result column at 10200 lies to the
// right of the table box, which ends at 240 + 9510 = 9750.
constexpr int kTableLeft = 240;
constexpr int kTableTop = 2280;
constexpr int kEntryWidth = 1050;
constexpr int kEntryHeight = 255;
constexpr int kResultLeft = 10200;

// The symbol font's pictures come from a font that has them all.
QFont symbolFont(double points)
{
    // Two families are listed in order, so a picture missing from the first can come from the
    // second. The size is given in points.
    QFont font(QStringLiteral("Symbola"));
    font.setFamilies({QStringLiteral("Symbola"), QStringLiteral("Lohit Devanagari")});
    font.setPointSizeF(points);
    return font;
}

}   // namespace

MindReaderForm::MindReaderForm()
{
    setWindowTitle(QStringLiteral("Mind Reader"));
    setDialogFrame();
    setFixedTwipSize(13440, 6300);
    setBackground(Qt::black);

    QLabel* title = addLabel(this, QStringLiteral("Label1"), QStringLiteral("Mind Reader"), QRect(240, 60, 12960, 600));
    title->setFont(makeFont({"Arial", 20.25, true}));
    title->setAlignment(Qt::AlignCenter);
    setTextColor(title, QColor(255, 255, 128));
    const char* lines[][2] = {
        {"Label2", "1.  Think  a  number with two Digits  >> Eg. 70"},
        {"Label3", "2.  Reduce the value of the each digit  from  the Number.  >> ie  ( 70 - 7 - 0 ) = 63"},
        {"Label4", "3.  Find the corresponding symbol ( ie  63 > .... )  from the Table bellow. >> "},
        {"Label5", "4.  Click 'Capture' button to Read  your mind and capture that symbol. >> "},
    };
    for (int i = 0; i < 4; ++i) {
        QLabel* l = addLabel(this, QString::fromLatin1(lines[i][0]), QString::fromLatin1(lines[i][1]),
                             QRect(240, 720 + 360 * i, 12960, 330));
        l->setFont(makeFont({"Arial", 9.75, true}));
        setTextColor(l, Qt::white);
    }

    tableBox_ = new QWidget(this);
    tableBox_->setObjectName(QStringLiteral("picTab"));
    // The box fits nine columns of 1050 and twelve rows of 255, plus a 60 margin. Row 0 stays
    // empty because placeOf numbers rows from 1.
    tableBox_->setGeometry(twipRect(kTableLeft, kTableTop, mindreader::kColumns * kEntryWidth + 60,
                                    (mindreader::kRows + 1) * kEntryHeight + 60));
    setFillColor(tableBox_, vbColor(0x00FAF0E7));
    const QFont numberFont = makeFont({"Arial", 8.25, true});
    const QFont entrySymbol = symbolFont(10);
    for (int a = 1; a <= mindreader::kEntries; ++a) {
        const mindreader::Place place = mindreader::placeOf(a);
        // For example, entry 63 has column 62 / 11 = 5 and row 62 mod 11 + 1 = 8, giving left 5250
        // and top 2040. Both of its labels sit 120 higher, at 1920.
        const int left = kEntryWidth * place.column;
        const int top = kEntryHeight * place.row;
        // The right-aligned number label is 735 wide and the symbol label 315 wide, which together
        // fill the 1050 width of an entry.
        QLabel* number = addLabel(tableBox_, arrayName(QStringLiteral("lbNum"), a), mindreader::numberText(a),
                                  QRect(left + 60, top - 120, 735, kEntryHeight));
        number->setFont(numberFont);
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QLabel* symbol = addLabel(tableBox_, arrayName(QStringLiteral("lbSym"), a), QString(),
                                  QRect(left + 60 + 735, top - 120, 315, kEntryHeight));
        symbol->setFont(entrySymbol);
        symbol->setAlignment(Qt::AlignCenter);
        setTextColor(symbol, QColor(128, 0, 0));
        // Indexed by entry number 1 to 99; slot 0 stays null.
        symbols_[a] = symbol;
    }

    QLabel* caption = addLabel(this, QStringLiteral("Label6"), QStringLiteral("Here is your Result >>"),
                               QRect(kResultLeft, kTableTop, 3000, 360));
    caption->setFont(makeFont({"Arial", 9.75, true}));
    setTextColor(caption, Qt::white);
    auto* frame = new ShapeControl(this, QStringLiteral("Shape1"), ShapeControl::Kind::RoundedRectangle,
                                   QRect(kResultLeft, kTableTop + 480, 2880, 1680));
    frame->setBorder(QColor(255, 255, 128), 3);
    frame->setFill(QColor(24, 24, 48), Qt::SolidPattern);
    // Inset 120 across and 60 down inside the rounded frame, so the frame's border shows around
    // the big symbol.
    result_ =
        addLabel(this, QStringLiteral("lbShow"), QString(), QRect(kResultLeft + 120, kTableTop + 540, 2640, 1560));
    result_->setFont(symbolFont(72));
    result_->setAlignment(Qt::AlignCenter);
    setTextColor(result_, QColor(255, 255, 128));

    const QFont buttonFont = makeFont({"Arial", 9.75, true});
    auto button = [&](const char* name, const char* text, int top) {
        QPushButton* b =
            addButton(this, QString::fromLatin1(name), QString::fromLatin1(text), QRect(kResultLeft, top, 2880, 480));
        b->setFont(buttonFont);
        return b;
    };
    // The buttons stack 540 apart, at 4560, 5100 and 5640, below the result panel and inside the
    // window height of 6300.
    capture_ = button("cmdCapture", "&Capture", kTableTop + 2280);
    connect(capture_, &QPushButton::clicked, this, &MindReaderForm::capture);
    connect(button("cmdAgain", "Again", kTableTop + 2820), &QPushButton::clicked, this, &MindReaderForm::again);
    QPushButton* exit = button("Command1", "&Exit", kTableTop + 3360);
    connect(exit, &QPushButton::clicked, this, &Form::goBack);
    setCancelButton(exit);
}

// Each load deals a new table, so every showing of the window starts with fresh symbols.
void MindReaderForm::load() { dealTable(); }

void MindReaderForm::dealTable()
{
    table_ = mindreader::deal([] { return rnd(); });
    // Codes the font leaves blank give empty text, so those labels show nothing.
    for (int a = 1; a <= mindreader::kEntries; ++a) symbols_[a]->setText(mindreader::symbolFor(table_.codes[a]));
}

void MindReaderForm::capture()
{
    tableBox_->hide();
    // A two-digit number 10a + b minus its digits is 9a, for example 70 - 7 - 0 = 63. deal gives
    // every multiple of 9 the magic code, so entry 9 shows the same symbol the player found.
    result_->setText(symbols_[9]->text());
    capture_->hide();
}

void MindReaderForm::again()
{
    // The result label keeps its symbol until the next Capture overwrites it.
    dealTable();
    tableBox_->show();
    capture_->show();
}

TZ_REGISTER_FORM("frmM", MindReaderForm, "Game", true)

}   // namespace tz
