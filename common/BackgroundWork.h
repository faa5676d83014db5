#pragma once
// Threads for the windows' long work (choosing a maze). Apart from
// Qt's global pool: painting a large picture waits for that pool, so work that fills it
// would stall the window it runs for.
#include <QThreadPool>

namespace tz {

QThreadPool& backgroundPool();

}   // namespace tz
