/*
 * Builds the product information and licence window from two fixed tables: the licence lines
 * stacked in a frame on the left, and caption and box rows on the right, all placed in twips. Only
 * the location row is left empty at construction; load writes the program folder into it. Picture
 * buttons beside the rows open the main site and that folder, and the back link hides the window
 * and shows Login.
 */
#include "shell/windows/About.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

#include "common/Controls.h"
#include "common/DrawnIcons.h"
#include "common/System.h"
#include "common/Units.h"
#include "shell/MainPageRules.h"
#include "shell/windows/Navigation.h"

namespace tz {
using namespace tz::shell;
namespace {

// One right-hand row: captionName and box are the object names of its label and its box.
struct InfoRow {
    const char* captionName;
    const char* caption;
    const char* box;
    const char* content;   // nullptr: filled at load
};

// The row's index sets its place: row i's label sits at 600 + i × 1200 twips and its box 420
// below, so row 2 is at 3000 with its box at 3420. Row 0 gets a taller text box, 720 instead of
// 600.
const InfoRow kRows[] = {
    {"Label16", "Program/Software Name:", "Text1", "Talvane Zuvazeza 2009 Version 1.0 (January Edition)"},
    {"Label17", "Program/Software Version:", "Text2", "2009.1.0.0"},
    {"Label18", "Program/Software Owner:", "Text3", "The Talvane Zuvazeza team"},
    {"Label19", "Program/Software Origin Country:", "Text4", "India"},
    {"Label20", "Program/Software Website:", "Text5", kMainSite},
    {"Label21", "Program/Software Location:", "Text6", nullptr},
};

struct LicenceLine {
    const char* name;
    const char* text;
};

const LicenceLine kLicenceLines[] = {
    {"Label3", "This program may be used free of charge by any person for personal, educational or "
               "office use, and copied unchanged to others."},
    {"Label4", "It may not be sold, changed or taken apart, and comes without any warranty: use it "
               "at your own risk."},
    {"Label12", "Talvane Zuvazeza 2009 is the property of the Talvane Zuvazeza team."},
    {"Label13", "All names, pictures and texts in this program belong to their owners."},
    {"Label14", "Contact: mail@talvanezuvazeza.example or help@talvanezuvazeza.example"},
};

// Twips: first row top, distance between rows, and the left edge of the right-hand column.
constexpr int kRowTop = 600, kRowStep = 1200, kRightX = 7560;

}   // namespace

About::About()
{
    setWindowTitle(QStringLiteral("Program Licence and Product Information"));
    setDialogFrame();
    setFixedTwipSize(15060, 8355);
    setFont(makeFont({"MS Serif", 18, true}));
    setTextColor(this, vbColor(0x00008000));

    auto* frame = new QGroupBox(QStringLiteral("Program Licence"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(twipRect(240, 240, 6960, 7200));
    QLabel* heading = addLabel(frame, QStringLiteral("Label2"), QStringLiteral("Licence"), QRect(120, 480, 6720, 480));
    heading->setAlignment(Qt::AlignCenter);
    setTextColor(heading, vbColor(0x00FFFF80));
    setFillColor(heading, vbColor(0x00808000));
    // Lines start at 1080 and step by 1080, each 1020 high with a 60-twip gap; the fifth ends at
    // 1080 + 4 × 1080 + 1020 = 6420, just above the link at 6480.
    int y = 1080;
    for (const LicenceLine& line : kLicenceLines) {
        QLabel* l =
            addLabel(frame, QString::fromLatin1(line.name), QString::fromUtf8(line.text), QRect(120, y, 6720, 1020));
        l->setWordWrap(true);
        l->setFont(makeFont({"MS Serif", 10, true}));
        y += 1080;
    }
    ClickLabel* visit =
        addClickLabel(frame, QStringLiteral("Label5"), QStringLiteral("Visit our site!"), QRect(120, 6480, 6720, 600));
    visit->setFont(makeFont({"MS Serif", 24, true, true, true}));
    visit->setAlignment(Qt::AlignCenter);
    setFillColor(visit, vbColor(0x00FFC0C0));
    // The link opens the FormWeb window, not a browser.
    connect(visit, &ClickLabel::clicked, this, [] { Forms::show(QStringLiteral("FormWeb")); });
    makeKeyboardLink(visit);

    for (int i = 0; i < static_cast<int>(std::size(kRows)); ++i) {
        const InfoRow& row = kRows[i];
        const int top = kRowTop + i * kRowStep;
        addLabel(this, QString::fromLatin1(row.captionName), QString::fromLatin1(row.caption),
                 QRect(kRightX, top, 7200, 420))
            ->setFont(makeFont({"MS Serif", 15.75, true}));
        // Box width 6000, ending at 13560; the picture buttons start 120 twips further right.
        const QRect place(kRightX, top + 420, 6000, i == 0 ? 720 : 600);
        QWidget* box = nullptr;
        if (i == 0) {
            auto* text = new QPlainTextEdit(QString::fromLatin1(row.content), this);
            text->setObjectName(QString::fromLatin1(row.box));
            text->setGeometry(twipRect(place.x(), place.y(), place.width(), place.height()));
            text->setReadOnly(true);
            box = text;
        } else {
            QLineEdit* line = addTextBox(this, QString::fromLatin1(row.box), place);
            line->setReadOnly(true);
            if (row.content) line->setText(QString::fromLatin1(row.content));
            // The location box is kept by its name Text6 for load and for the folder button.
            if (QLatin1String(row.box) == QLatin1String("Text6")) programFolder_ = line;
            box = line;
        }
        box->setFont(makeFont({"MS Serif", 12, true}));
    }
    // A button beside a row's box: x = 7560 + 6120 = 13680, top level with the box. Row 4
    // (website) gets Command1, row 5 (location) Command2, and Image1 sits beside row 3.
    const auto pictureButton = [this](const char* name, int row, QStyle::StandardPixmap icon) {
        QPushButton* b = addButton(this, QString::fromLatin1(name), QString(),
                                   QRect(kRightX + 6120, kRowTop + row * kRowStep + 420, 600, 600));
        b->setIcon(style()->standardIcon(icon));
        return b;
    };
    // Painted at whatever size the window is zoomed to.
    auto* flag = new DrawnPicture(this, QStringLiteral("Image1"),
                                  [icon = style()->standardIcon(QStyle::SP_DriveNetIcon)](
                                      QPainter& p, const QRectF& box) { icon.paint(&p, box.toRect()); });
    flag->setGeometry(twipRect(kRightX + 6120, kRowTop + 3 * kRowStep + 420, 600, 600));
    connect(pictureButton("Command1", 4, QStyle::SP_BrowserReload), &QPushButton::clicked, this,
            [this] { webSiteLink(this, QString::fromLatin1(kMainSite)); });
    // Opens whatever the location box reads when clicked, which is what load wrote.
    connect(pictureButton("Command2", 5, QStyle::SP_DirOpenIcon), &QPushButton::clicked, this,
            [this] { openInBrowser(this, programFolder_->text()); });

    ClickLabel* back =
        addClickLabel(this, QStringLiteral("Label11"), QStringLiteral("<< Back"), QRect(240, 7560, 2400, 480));
    back->setFont(makeFont({"MS Serif", 14.25, true, true}));
    setTextColor(back, palette().color(QPalette::Highlight));
    // Hiding keeps the built window, so showing it again does not construct it anew.
    connect(back, &ClickLabel::clicked, this, [this] {
        Forms::hide(formName());
        Forms::show(QStringLiteral("Login"));
    });
    makeKeyboardLink(back);
    // Escape takes the same path as clicking back.
    setEscapeAction([back] { back->click(); });
    // Read-only boxes are taken out of the tab chain, so Tab moves among the links and buttons.
    dropReadOnlyFromTabChain(this);
}

void About::load() { programFolder_->setText(programFolder()); }

TZ_REGISTER_FORM("About", About, "Login", false)

}   // namespace tz
