/*
 * Builds a full-window periodic table on a black background: a title, an information panel between
 * two history frames, group headings, family captions with brackets, a legend and one
 * ElementButton for each atomic number from 1 to 118, all placed in twips. Clicking a button calls
 * ShowElement, which writes that element's record into the panel, colours it by the element's kind
 * and hides the history frames; moving the pointer over bare background shows them again.
 * paintEvent draws the caption brackets and the arrow to the two series from twip numbers,
 * dividing by 15 to get pixels.
 */
#include "science/windows/PeriodicTableForm.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "common/ClassicControls.h"
#include "common/Controls.h"
#include "common/Pointers.h"
#include "common/Units.h"
#include "science/Elements.h"

namespace tz {
namespace {

// QColor::fromRgb ignores the top byte of a QRgb, so the 0xRRGGBB values used here give opaque
// colours.
QColor rgb(uint32_t c) { return QColor::fromRgb(c); }

constexpr int kPanelX = 4560;
constexpr int kPanelY = 780;

// Columns are 720 twips apart and each cell is 700 wide: group 1 starts at 360 and group 18 at 360
// + 720 * 17 = 12600.
int groupX(int group) { return 360 + 720 * (group - 1); }

struct Heading {
    const char* text;
    int group;
    int period;   // the heading sits above this period's row
};
constexpr Heading kHeadings[] = {
    {"I A", 1, 1},    {"II A", 2, 2},  {"III B", 3, 4}, {"IV B", 4, 4},   {"V B", 5, 4},    {"VI B", 6, 4},
    {"VII B", 7, 4},  {"VIII", 8, 4},  {"VIII", 9, 4},  {"VIII ", 10, 4}, {"I B", 11, 4},   {"II B", 12, 4},
    {"III A", 13, 2}, {"IV A", 14, 2}, {"V A", 15, 2},  {"VI A", 16, 2},  {"VII A", 17, 2}, {"O", 18, 1},
};

// Family captions, the groups their bracket spans, the caption's top and the bracket's
// line in twips; narrow captions alternate between two rows under the table.
struct FamilyCaption {
    const char* text;
    int firstGroup;
    int lastGroup;
    int y;
    int bracketY;
};
constexpr int kRow1 = 8010;
constexpr int kRow2 = 8240;
constexpr int kUnder = 7980;
constexpr FamilyCaption kFamilies[] = {
    {"ALKALI METALS", 1, 1, kRow1, kUnder},        {"ALKALINE EARTH METALS", 2, 2, kRow2, kUnder},
    {"EARLY TRANSITION METALS", 3, 7, 4860, 5130}, {"LATE TRANSITION METALS", 8, 12, 4860, 5130},
    {"BORON GROUP", 13, 13, kRow1, kUnder},        {"CARBON GROUP", 14, 14, kRow2, kUnder},
    {"NITROGEN GROUP", 15, 15, kRow1, kUnder},     {"CHALCOGENS", 16, 16, kRow2, kUnder},
    {"HALOGENS", 17, 17, kRow1, kUnder},           {"NOBLE GASES", 18, 18, kRow2, kUnder},
    {"OTHER METALS", 13, 13, 3480, 3720},          {"NON METALS", 14, 17, 3660, 3900},
    {"TRANSURANIUM", 4, 7, kRow1, kUnder},         {"ELEMENTS", 8, 12, kRow1, kUnder},
};

QRect captionRect(const FamilyCaption& f)
{
    const int left = groupX(f.firstGroup);
    // The caption is centred on the columns it spans and is at least 2000 wide: group 13 alone
    // spans 700 from 9000, so its 2000-wide caption starts at 9000 + 350 - 1000 = 8350.
    const int span = groupX(f.lastGroup) + 700 - left;
    const int width = std::max(span, 2000);
    return {left + span / 2 - width / 2, f.y, width, 230};
}

// Value labels in record order, with their places in the panel.
struct PanelField {
    const char* name;
    QRect twips;
    Qt::Alignment align;
};
// Index i must match the fields array in ShowElement (symbol, number, name, weight, oxidation,
// melting, boiling, density, electronegativity, radius, kind); entry 0 gets the large font in
// buildPanel.
const PanelField kValues[11] = {
    {"lblelement", {120, 600, 1320, 720}, Qt::AlignLeft | Qt::AlignVCenter},
    {"lblnum", {120, 120, 900, 240}, Qt::AlignLeft | Qt::AlignVCenter},
    {"lblname", {720, 1800, 1620, 240}, Qt::AlignLeft | Qt::AlignVCenter},
    {"lblAtomic", {1080, 120, 1260, 240}, Qt::AlignRight | Qt::AlignVCenter},
    {"lblOxidation", {1080, 360, 1260, 240}, Qt::AlignRight | Qt::AlignVCenter},
    {"lblMelting", {1080, 600, 1260, 240}, Qt::AlignRight | Qt::AlignVCenter},
    {"lblBoiling", {1080, 840, 1260, 240}, Qt::AlignRight | Qt::AlignVCenter},
    {"lblDensity", {1080, 1080, 1260, 240}, Qt::AlignRight | Qt::AlignVCenter},
    {"lblElectro", {1080, 1320, 1260, 240}, Qt::AlignRight | Qt::AlignVCenter},
    {"lblrad", {1080, 1560, 1260, 240}, Qt::AlignRight | Qt::AlignVCenter},
    {"lblkind", {2400, 1800, 2040, 240}, Qt::AlignLeft | Qt::AlignVCenter},
};
struct PanelCaption {
    const char* name;
    const char* text;
    QPoint twips;
};
// Captions for the values; their text never changes, only their colour, which ShowElement sets to
// the element's kind colour.
const PanelCaption kCaptions[10] = {
    {"lblCapWeight", "Atomic Weight", {2400, 120}},       {"lblCapOxidation", "Oxidation State", {2400, 360}},
    {"lblCapMelting", "Melting point (°C)", {2400, 600}}, {"lblCapBoiling", "Boiling point (°C)", {2400, 840}},
    {"lblCapDensity", "Density", {2400, 1080}},           {"lblCapElectro", "Electronegativity", {2400, 1320}},
    {"lblCapRadius", "Atomic radius", {2400, 1560}},      {"lblCapName", "Name", {120, 1680}},
    {"lblCapNumber", "Atomic no.", {120, 360}},           {"lblCapSymbol", "Symbol", {120, 1320}},
};

const char* const kHistoryLeft =
    "Dmitri Ivanovich Mendeleev (1834 - 1907), a Russian chemist, stated the periodic law: "
    "when the elements are set out in order, their physical and chemical properties come "
    "back again and again at regular steps. The properties of the elements show a periodicity.";
const char* const kHistoryRight =
    "He wrote the elements in rows and columns so that those sharing chemical properties stood "
    "together, ordering them first by atomic weight and leaving gaps for elements still unknown. "
    "Later discoveries filled those gaps and completed the table, which is now ordered by "
    "atomic number.";

// Places a word-wrapped label from a twip rectangle with the given colour, font and alignment and
// hands it back for naming; the family captions turn wrapping off again.
QLabel* decoration(QWidget* parent, const QString& text, const QRect& twips, const QColor& color, const QFont& font,
                   Qt::Alignment align = Qt::AlignCenter)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(twipRect(twips.x(), twips.y(), twips.width(), twips.height()));
    label->setFont(font);
    label->setAlignment(align);
    label->setWordWrap(true);
    setTextColor(label, color);
    return label;
}

}   // namespace

// Everything about the button comes from science::element(z) and science::buttonPosition(z); the
// object name carries z as its index.
ElementButton::ElementButton(QWidget* parent, int z) : QPushButton(parent), z_(z)
{
    const science::ElementRecord& e = science::element(z);
    setObjectName(arrayName(QStringLiteral("cmdElement"), z));
    setText(QString::fromLatin1(e.symbol));
    setToolTip(QString::fromLatin1(e.name));
    const science::TwipPoint at = science::buttonPosition(z);
    setGeometry(twipRect(at.x, at.y, science::kButtonWidth, science::kButtonHeight));
    setFont(makeFont({"MS Sans Serif", 9.75, true}));
    setCursor(tz::handPointer());
}

void ElementButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    // The standard look is replaced: every paint fills the button with the element's family
    // colour.
    p.fillRect(r, rgb(science::familyColour(z_)));
    // A raised edge, pressed in while the button is down.
    p.setPen(isDown() ? QColor(64, 64, 64) : Qt::white);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(isDown() ? Qt::white : QColor(64, 64, 64));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setPen(Qt::black);
    QFont small = font();
    small.setBold(false);
    // The number's font is a quarter of the button height, at least 8 pixels: a 40-pixel button
    // gets 10-pixel digits, and its symbol is centred in the area below the top 8 pixels.
    small.setPixelSize(std::max(8, r.height() / 4));
    p.setFont(small);
    p.drawText(r.adjusted(3, 1, -2, 0), Qt::AlignLeft | Qt::AlignTop, QString::number(z_));
    p.setFont(font());
    p.drawText(r.adjusted(0, r.height() / 5, 0, 0), Qt::AlignCenter, text());
    // A dotted rectangle marks keyboard focus, since the standard painting is not used.
    if (hasFocus()) {
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.drawRect(r.adjusted(2, 2, -3, -3));
    }
}

PeriodicTableForm::PeriodicTableForm()
{
    setWindowTitle(QStringLiteral("The Periodic Table"));
    setDialogFrame();
    setStartMaximized(true);
    setBackground(Qt::black);
    // Qt sends move events without a pressed button only while tracking is on; mouseMoveEvent
    // needs them to bring back the history frames.
    setMouseTracking(true);

    title_ = decoration(this, QStringLiteral("PERIODIC TABLE OF THE ELEMENTS"), {0, 0, 13680, 780}, Qt::green,
                        makeFont({"Times New Roman", 36, true, true}));
    title_->setObjectName(QStringLiteral("lblTitle"));
    shrinkToFit(title_);
    buildPanel();
    buildHistory();
    buildDecoration();
    // Buttons are created after the other parts, so they stack above any earlier sibling they
    // overlap; each click passes its own z to ShowElement.
    for (int z = 1; z <= 118; ++z) {
        auto* button = new ElementButton(this, z);
        connect(button, &QPushButton::clicked, this, [this, z] { ShowElement(z); });
    }
    ClickLabel* back =
        addClickLabel(this, QStringLiteral("lblBack"), QStringLiteral("<< Back"), QRect(120, 9960, 1320, 300));
    back->setFont(makeFont({"MS Sans Serif", 9.75, true, true}));
    setTextColor(back, Qt::red);
    back->setCursor(tz::handPointer());
    connect(back, &ClickLabel::clicked, this, &Form::goBack);
}

void PeriodicTableForm::buildPanel()
{
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Frame1"));
    // The panel spans 4560 to 9060, between the 4320-wide history frames at 120 and 9180.
    panel->setGeometry(twipRect(kPanelX, kPanelY, 4500, 2100));
    setFillColor(panel, Qt::black);
    const QFont font = makeFont({"MS Sans Serif", 8.25, true});
    for (int i = 0; i < 11; ++i) {
        const PanelField& f = kValues[i];
        QLabel* v = addLabel(panel, QString::fromLatin1(f.name), QString(), f.twips);
        v->setFont(i == 0 ? makeFont({"MS Sans Serif", 26, true}) : font);
        v->setAlignment(f.align);
        // Plain text shows each record field as written rather than reading it as rich text.
        v->setTextFormat(Qt::PlainText);
        setTextColor(v, Qt::yellow);
        values_[i] = v;
    }
    // A buddy makes "&" an access-key marker: hidden, the next character underlined.
    values_[4]->setBuddy(panel);
    for (int i = 0; i < 10; ++i) {
        const PanelCaption& c = kCaptions[i];
        QLabel* l = addLabel(panel, QString::fromLatin1(c.name), QString::fromUtf8(c.text),
                             QRect(c.twips.x(), c.twips.y(), 1980, 240));
        l->setFont(font);
        setTextColor(l, Qt::yellow);
        captions_[i] = l;
    }
    // Caption for the panel, placed 30 twips below its 2100-twip height.
    decoration(this, QStringLiteral("KEY INFORMATION"), {kPanelX, kPanelY + 2130, 4500, 360}, Qt::green,
               makeFont({"MS Sans Serif", 12, true, true}))
        ->setObjectName(QStringLiteral("lblKeyInformation"));
}

void PeriodicTableForm::buildHistory()
{
    const QString title = QStringLiteral("ORIGIN OF THE PERIODIC TABLE OF THE ELEMENTS");
    auto make = [this](const QString& name, const QString& caption, const char* text, int x) {
        QGroupBox* frame = addFrame(this, name, caption, QRect(x, 780, 4320, 2580));
        frame->setFont(makeFont({"MS Sans Serif", 6.75, true}));
        setTextColor(frame, Qt::green);
        QLabel* body = decoration(frame, QString::fromLatin1(text), {120, 300, 4080, 2160}, Qt::red,
                                  makeFont({"MS Sans Serif", 9.75, true}));
        body->setObjectName(name + QStringLiteral("Text"));
        return frame;
    };
    historyLeft_ = make(QStringLiteral("Frame2"), title, kHistoryLeft, 120);
    // The right frame's caption is padded with four spaces; each frame's body label is named after
    // its frame.
    historyRight_ = make(QStringLiteral("Frame3"), QStringLiteral("    ") + title, kHistoryRight, 9180);
}

void PeriodicTableForm::buildDecoration()
{
    const QFont headingFont = makeFont({"MS Sans Serif", 9.75, true});
    for (const Heading& h : kHeadings) {
        // Rows start at 3720 and are 600 twips apart; a heading sits 300 above its row, so a
        // period-4 heading has its top at 3720 + 1800 - 300 = 5220.
        const int y = 3720 + 600 * (h.period - 1) - 300;
        QLabel* l = decoration(this, QString::fromLatin1(h.text), {groupX(h.group), y, 700, 280},
                               rgb(science::groupColour(h.group)), headingFont);
        l->setObjectName(arrayName(QStringLiteral("lblGroup"), h.group));
    }
    const QFont small = makeFont({"Arial", 6, true});
    int index = 0;
    for (const FamilyCaption& f : kFamilies) {
        QLabel* l = decoration(this, QString::fromLatin1(f.text), captionRect(f), Qt::white, small,
                               Qt::AlignHCenter | Qt::AlignTop);
        l->setWordWrap(false);
        // Family labels are numbered in table order, 0 to 13, and the two series captions after
        // them take 14 and 15.
        l->setObjectName(arrayName(QStringLiteral("lblFamily"), index++));
    }
    decoration(this, QStringLiteral("LANTHANIDE METALS"), {12180, 8700, 1500, 480}, Qt::white, small)
        ->setObjectName(arrayName(QStringLiteral("lblFamily"), index++));
    decoration(this, QStringLiteral("ACTINIDE METALS"), {12180, 9300, 1500, 480}, Qt::white, small)
        ->setObjectName(arrayName(QStringLiteral("lblFamily"), index++));

    QGroupBox* legend =
        addFrame(this, QStringLiteral("fraLegend"), QStringLiteral("LEGEND"), QRect(13800, 4320, 3300, 1620));
    legend->setFont(makeFont({"MS Sans Serif", 8.25, true}));
    setTextColor(legend, Qt::green);
    const struct {
        const char* word;
        uint32_t colour;
    } kLegend[] = {{"GAS", 0x0000FF}, {"SOLID", 0xFF0000}, {"LIQUID", 0xFFFF00}, {"ARTIFICIALLY PREPARED", 0xFFFFFF}};
    // Legend squares and words step down 300 twips per row.
    for (int i = 0; i < 4; ++i) {
        auto* square = new QLabel(legend);
        square->setObjectName(arrayName(QStringLiteral("shpLegend"), i));
        square->setGeometry(twipRect(180, 330 + 300 * i, 210, 210));
        setFillColor(square, rgb(kLegend[i].colour));
        decoration(legend, QString::fromLatin1(kLegend[i].word), {480, 300 + 300 * i, 2700, 270}, Qt::white,
                   makeFont({"MS Sans Serif", 8.25, true}), Qt::AlignLeft | Qt::AlignVCenter)
            ->setObjectName(arrayName(QStringLiteral("lblLegend"), i));
    }
}

void PeriodicTableForm::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    auto at = [](int x, int y) { return QPointF(x / 15.0, y / 15.0); };
    // Brackets of the family captions.
    p.setPen(QPen(Qt::white, 1));
    for (const FamilyCaption& f : kFamilies) {
        // Arms are inset 40 twips into the first and last 700-twip cells.
        const int x1 = groupX(f.firstGroup) + 40;
        const int x2 = groupX(f.lastGroup) + 660;
        const int y = f.bracketY;
        // Bracket arms point away from the caption: the transition-metal bracket at 5130 lies
        // below its caption at 4860, so its arms run down to 5190, while kUnder at 7980 lies above
        // kRow1 at 8010, so those arms rise to 7935.
        const int tip = y > f.y ? y + 60 : y - 45;
        p.drawPolyline(QList<QPointF>{at(x1, tip), at(x1, y), at(x2, y), at(x2, tip)});
    }
    // The arrow from the empty group-3 places down to the two series.
    p.setPen(QPen(Qt::green, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // cx is the middle of group 3's column, 2150; the line runs down to 8520, left to x 900 and
    // down to 9540, branching right at 8940 and 9540 to 1260, where two strokes 120 back and 90 up
    // and down form each arrowhead.
    const int cx = groupX(3) + 350;
    const QLineF segments[9] = {
        {at(cx, 6900), at(cx, 8520)},    {at(cx, 8520), at(900, 8520)},    {at(900, 8520), at(900, 9540)},
        {at(900, 8940), at(1260, 8940)}, {at(1260, 8940), at(1140, 8850)}, {at(1260, 8940), at(1140, 9030)},
        {at(900, 9540), at(1260, 9540)}, {at(1260, 9540), at(1140, 9450)}, {at(1260, 9540), at(1140, 9630)},
    };
    p.drawLines(segments, 9);
}

void PeriodicTableForm::mouseMoveEvent(QMouseEvent* event)
{
    // Moves over buttons, labels and frames go to them; only bare background is left here.
    if (!controlAt(event->position())) {
        historyLeft_->show();
        historyRight_->show();
    }
    Form::mouseMoveEvent(event);
}

void PeriodicTableForm::ShowElement(int z)
{
    const science::ElementRecord& e = science::element(z);
    const char* const fields[11] = {
        e.symbol, e.number, e.name, e.weight, e.oxidation, e.melting, e.boiling, e.density, e.electronegativity,
        e.radius, e.kind};
    // fields is in kValues order, so each value lands in its own label.
    for (int i = 0; i < 11; ++i) values_[i]->setText(QString::fromLatin1(fields[i]));
    const QColor colour = rgb(science::kindColour(QString::fromLatin1(e.kind)));
    // Value and caption labels all take this element's kind colour, replacing the previous
    // element's.
    for (QLabel* l : values_) setTextColor(l, colour);
    for (QLabel* l : captions_) setTextColor(l, colour);
    // The frames stay hidden until the pointer reaches bare background.
    historyLeft_->hide();
    historyRight_->hide();
}

TZ_REGISTER_FORM("FrmP", PeriodicTableForm, "sci", true)

}   // namespace tz
