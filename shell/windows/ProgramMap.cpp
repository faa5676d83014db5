/*
 * Shows the program's contents as a fixed-size tool window with a title, a tree and a Back button.
 * load() builds the tree from a flat node table, in which each node names its parent's key,
 * looking parents up in a hash filled in table order. It then expands the ancestors of every node
 * in the shown-node list. The window is registered under the name that the main page's Program Map
 * entry opens.
 */
#include "shell/windows/ProgramMap.h"

#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "common/Controls.h"
#include "common/Units.h"

namespace tz {

// Row order matters: a parent's row must come before its children's rows. Otherwise the parent
// lookup in load() returns null, and the child is made as a free item outside the tree.
const std::vector<ProgramMapNode>& programMapNodes()
{
    static const std::vector<ProgramMapNode> nodes = {
        {"root", "Talvane Zuvazeza 1.0 (2009 Version 1.0)", nullptr},
        {"root1", "Calculators", nullptr},
        {"child1_root1", "Standard Scientific Calculator", "root1"},
        {"child2_root1", "Advanced Scientific Calculator", "root1"},
        {"child3_root1", "Loan Calculator", "root1"},
        {"child4_root1", "BMI Calculator", "root1"},
        {"root2", "Science", nullptr},
        {"child1_root2", "Conservation of Momentum", "root2"},
        {"child2_root2", "Bio Rhythm", "root2"},
        {"child3_root2", "Chromaticity", "root2"},
        {"child4_root2", "Elastic Collision", "root2"},
        {"child5_root2", "Plot a Mathematical Function", "root2"},
        {"child6_root2", "Dot Product Example", "root2"},
        {"child7_root2", "Electronic Configuration", "root2"},
        {"child8_root2", "The Periodic Table of the Elements", "root2"},
        {"root3", "Quiz", nullptr},
        {"child1_root3", "Questions 1-30", "root3"},
        {"child2_root3", "Codes", "root3"},
        {"child3_root3", "Certificate for Merit", "root3"},
        {"root4", "Games", nullptr},
        {"child1_root4", "3D Maze", "root4"},
        {"child2_root4", "Rozo Dodi", "root4"},
        {"child3_root4", "Mind Reader", "root4"},
        {"child4_root4", "Infection", "root4"},
        {"child5_root4", "Tic-Tac-Toe", "root4"},
        {"child6_root4", "Sudoku", "root4"},
        {"root5", "Professional Cryptogram", nullptr},
        {"root6", "Converters", nullptr},
        {"child1_root6", "Decimal-Binary-Octal-Hexadecimal Number Converter", "root6"},
        {"child2_root6", "Decimal-Roman-Decimal Number Converter", "root6"},
        {"child3_root6", "Hours-Minutes-Seconds Converter", "root6"},
        {"child4_root6", "Bytes Converter", "root6"},
        {"child5_root6", "Temperature Converter", "root6"},
        {"root7", "Files Explorer", nullptr},
        {"root8", "Divoduvav Araru Deraro", nullptr},
        {"root9", "Zera Ridov Ududav", nullptr},
        {"root10", "System Information", nullptr},
        {"root11", "Talvane Zuvazeza Website", nullptr},
        {"root12", "About The Website", nullptr},
        {"root13", "Queries", nullptr},
        {"root14", "Calendar", nullptr},
        {"root15", "Weather", nullptr},
        {"root16", "Program Map", nullptr},
    };
    return nodes;
}

// Every key listed here must exist in programMapNodes(), because load() uses each looked-up item
// without a null check.
const std::vector<const char*>& programMapShownNodes()
{
    static const std::vector<const char*> shown = {
        "child1_root1", "child2_root1", "child3_root1", "child4_root1", "child1_root3", "child2_root3", "child3_root3",
        "child1_root4", "child2_root4", "child3_root4", "child4_root4", "child5_root4", "child6_root4", "child1_root6",
        "child2_root6", "child3_root6", "child4_root6", "child5_root6", "child1_root2", "child2_root2", "child3_root2",
        "child4_root2", "child5_root2", "child6_root2", "child7_root2", "child8_root2",
    };
    return shown;
}

ProgramMap::ProgramMap()
{
    setWindowTitle(QStringLiteral("Program Map"));
    setDialogFrame();
    setWindowFlag(Qt::Tool);
    // The controls stack to exactly this height: title 0–600, tree 600–8535, and Back 8580 plus
    // 555 = 9135.
    setFixedTwipSize(4710, 9135);
    setBackground(vbColor(0x00404000));

    QLabel* title = addLabel(this, QStringLiteral("Label1"), QStringLiteral("Program Map"), QRect(0, 0, 4710, 600));
    title->setAlignment(Qt::AlignCenter);
    title->setFont(makeFont({"MS Sans Serif", 24, true, true}));
    setTextColor(title, vbColor(0x0080FFFF));

    tree_ = new QTreeWidget(this);
    tree_->setObjectName(QStringLiteral("TreeView1"));
    tree_->setGeometry(twipRect(0, 600, 4695, 7935));
    tree_->setHeaderHidden(true);
    // The tree is read-only; its captions cannot be edited in place.
    tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);

    QPushButton* back = addButton(this, QStringLiteral("Command1"), QStringLiteral("Back"), QRect(0, 8580, 4710, 555));
    back->setFont(makeFont({"MS Sans Serif", 13.5}));
    setFillColor(back, vbColor(0x00C0FFFF));
    // Back also serves as the cancel button, so Escape returns the same way a click does.
    connect(back, &QPushButton::clicked, this, &Form::goBack);
    setCancelButton(back);
}

void ProgramMap::load()
{
    // Maps each node key to its item, so a child's parent is found by key.
    QHash<QString, QTreeWidgetItem*> byKey;
    for (const ProgramMapNode& node : programMapNodes()) {
        const QStringList text{QString::fromLatin1(node.text)};
        QTreeWidgetItem* item = node.parent ? new QTreeWidgetItem(byKey.value(QLatin1String(node.parent)), text)
                                            : new QTreeWidgetItem(tree_, text);
        // Each item keeps its node key under Qt::UserRole alongside the caption.
        item->setData(0, Qt::UserRole, QString::fromLatin1(node.key));
        byKey.insert(QString::fromLatin1(node.key), item);
    }
    for (const char* key : programMapShownNodes()) {
        QTreeWidgetItem* item = byKey.value(QLatin1String(key));
        // Expands every ancestor up to the top level, so the child's whole branch opens.
        for (QTreeWidgetItem* p = item->parent(); p; p = p->parent()) p->setExpanded(true);
        // Runs once for each listed key, so the view is left scrolled to the last key in the list.
        tree_->scrollToItem(item);
    }
}

// "Form9" is the target that the main page's Program Map caption and picture open.
TZ_REGISTER_FORM("Form9", ProgramMap, "Login", false)

}   // namespace tz
