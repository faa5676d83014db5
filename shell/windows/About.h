#pragma once
#include "common/Form.h"

class QLineEdit;

namespace tz {

// Product information and licence; its back control hides it, so it reopens unchanged.
class About : public Form {
    Q_OBJECT
public:
    About();
    void load() override;

private:
    QLineEdit* programFolder_ = nullptr;   // "Program/Software Location:"
};

}   // namespace tz
