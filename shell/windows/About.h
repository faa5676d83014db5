#pragma once
#include "common/Form.h"

namespace tz {

// Product information and licence; its back control hides it, so it reopens unchanged.
class About : public Form {
    Q_OBJECT
public:
    About();
    void load() override;
};

}   // namespace tz
