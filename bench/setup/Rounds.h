#pragma once
// Timing rounds of the setup's benches: each side is timed in turn, round after round,
// so that a busy moment of the machine falls on both; figures are the median of the
// rounds with their range, and the ratio of the medians beside its goal.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace kx::bench {

struct Times {
    std::vector<double> seconds;

    double median() const
    {
        std::vector<double> v = seconds;
        std::sort(v.begin(), v.end());
        return v.empty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    }
    double low() const { return seconds.empty() ? 0 : *std::min_element(seconds.begin(), seconds.end()); }
    double high() const { return seconds.empty() ? 0 : *std::max_element(seconds.begin(), seconds.end()); }
    std::string text(double unit = 1e3, const char* name = "ms") const
    {
        char line[128];
        std::snprintf(line, sizeof line, "median %.1f %s (range %.1f-%.1f, %zu rounds)", median() * unit, name,
                      low() * unit, high() * unit, seconds.size());
        return line;
    }
};

// Seconds taken by `run`, or a negative number when it failed.
inline double timed(const std::function<bool()>& run)
{
    const auto start = std::chrono::steady_clock::now();
    const bool ok = run();
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return ok ? s : -1;
}

// Runs `ours` and `peer` alternately; false as soon as one fails.
inline bool alternate(int rounds, const std::function<bool()>& ours, const std::function<bool()>& peer,
                      Times& oursTimes, Times& peerTimes)
{
    for (int i = 0; i < rounds; ++i) {
        const double a = timed(ours), b = timed(peer);
        if (a < 0 || b < 0) return false;
        oursTimes.seconds.push_back(a);
        peerTimes.seconds.push_back(b);
    }
    return true;
}

// "what: ours ... | peer ... | ratio R (goal at most G): met"
inline void report(const char* what, const Times& ours, const char* peerName, const Times& peer, double goal)
{
    const double ratio = ours.median() / peer.median();
    std::printf("%s\n  ours:      %s\n  %-10s %s\n  ratio of the medians %.2f (goal at most %.2f): %s\n", what,
                ours.text().c_str(), (std::string(peerName) + ":").c_str(), peer.text().c_str(), ratio, goal,
                ratio <= goal ? "met" : "missed");
}

}   // namespace kx::bench
