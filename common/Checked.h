#pragma once
// A value the rules worked out from what the user typed, with what the window must
// say about it: a warning told before the value is shown, or a refusal told instead
// of it (the value is then what the window shows beside the refusal, often empty).
// Windows show one through tz::tellChecked (TellChecked.h).
#include "common/Message.h"

#include <optional>

namespace tz {

template <typename T>
struct Checked {
    T value{};
    std::optional<Message> warning{};
    std::optional<Message> refusal{};

    bool refused() const { return refusal.has_value(); }
};

}   // namespace tz
