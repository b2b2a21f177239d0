#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

// Window figures wander with whatever else the machine does: each counter reports the median of its runs.
inline void reportMedians(benchmark::State& state, std::map<std::string, std::vector<double>>& runs) {
    for (auto& [name, xs] : runs) {
        if (xs.empty()) continue;
        std::sort(xs.begin(), xs.end());
        const size_t n = xs.size();
        state.counters[name] = n % 2 ? xs[n / 2] : (xs[n / 2 - 1] + xs[n / 2]) / 2;
    }
}
