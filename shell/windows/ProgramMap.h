#pragma once
#include "common/Form.h"

class QTreeWidget;

namespace tz {

struct ProgramMapNode {
    const char* key;
    const char* text;
    const char* parent;   // nullptr for a top-level node
};

// The outline of the whole program, in the order the nodes are added.
const std::vector<ProgramMapNode>& programMapNodes();
// The nodes made visible after the build, in order; the last one ends up in view.
const std::vector<const char*>& programMapShownNodes();

// The read-only program map `Form9`.
class ProgramMap : public Form {
    Q_OBJECT
public:
    ProgramMap();
    void load() override;

private:
    QTreeWidget* tree_ = nullptr;
};

}   // namespace tz
