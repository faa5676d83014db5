#pragma once
#include "common/Form.h"

class QLineEdit;

namespace tz {

// `frmTemp`: three frames, each converting one temperature scale to the other two.
class TempForm : public Form {
    Q_OBJECT
public:
    TempForm();

private:
    void convert(int frame);
    void clear(int frame);

    // Per frame: its input box, then its two result boxes.
    QLineEdit* boxes_[3][3] = {};
};

}   // namespace tz
