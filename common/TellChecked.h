#pragma once
// The one way a window shows a checked value's messages: the warning, then the
// refusal. True when the value stands (no refusal).
#include "common/Checked.h"
#include "common/Form.h"

namespace tz {

template <typename T>
bool tellChecked(Form* form, const Checked<T>& checked)
{
    if (checked.warning) form->tell(*checked.warning);
    if (checked.refusal) form->tell(*checked.refusal);
    return !checked.refused();
}

}   // namespace tz
