/*
 * A single function-local Session serves the run, and a reset assigns a default one.
 */
#include "common/Session.h"

namespace tz {

Session& session()
{
    static Session current;
    return current;
}

void resetSession() { session() = Session(); }

}   // namespace tz
