// A small deterministic generator for the tests that draw many designs: a
// failure names a seed, and the next run draws that design again.
#pragma once
#include <cmath>
#include <cstdint>

namespace rctest {

class Dice {
public:
    explicit Dice(uint64_t seed) : s_(seed) {}
    uint64_t next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 7;
        s_ ^= s_ << 17;
        return s_;
    }
    double uniform(double lo, double hi) { return lo + (hi - lo) * double(next() % 1000000) / 1000000.0; }
    bool chance(double p) { return uniform(0, 1) < p; }
    int pick(int n) { return int(next() % uint64_t(n)); }
    // Metres rounded to 5 cm, as an engineer types them.
    float metres(double lo, double hi) { return float(std::round(uniform(lo, hi) * 20.0) / 20.0); }

private:
    uint64_t s_;
};

}  // namespace rctest
