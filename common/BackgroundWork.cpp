/*
 * Returns one function-local QThreadPool, created on the first call and shared after that.
 */
#include "common/BackgroundWork.h"

namespace tz {

QThreadPool& backgroundPool()
{
    static QThreadPool pool;
    return pool;
}

}   // namespace tz
