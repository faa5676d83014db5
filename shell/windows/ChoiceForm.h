#pragma once
#include "common/Form.h"
#include "shell/windows/Navigation.h"

namespace tz {

// A choice window: a heading and one large button per applet of a group, made from
// a row of the choice-window table.
class ChoiceForm : public Form {
    Q_OBJECT
public:
    explicit ChoiceForm(const nav::ChoiceWindow& spec);

private:
    void press(const nav::ChoiceButton& button);

    const nav::ChoiceWindow& spec_;
};

}   // namespace tz
