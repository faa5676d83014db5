#pragma once
// The calling thread's CPU time, for benchmarks that time work rather than waiting.
#include <ctime>

namespace bench {

inline double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

}   // namespace bench
