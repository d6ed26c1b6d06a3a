#pragma once
// Timing of two sides of a comparison in one run: the sides take turns within every round (the
// order swapped from one round to the next, so that drift and warm caches favour neither), and
// each side's figure is the median over the rounds.

#include <cstdint>
#include <functional>

namespace bench {

// One side: makes `count` calls.
using Batch = std::function<void(uint32_t count)>;
// One side on many threads: the thread's share of `count` calls, on that thread's own data.
using ThreadBatch = std::function<void(uint32_t thread, uint32_t count)>;

struct Rounds {
    uint32_t calls; // per side and round (per thread, on many threads)
    uint32_t count;
};

struct Medians {
    double first;
    double second;
    double ratio; // first / second, unless said otherwise
};

// Seconds per call.
Medians timeInTurn(const Batch& first, const Batch& second, Rounds rounds);
// Calls per second of all threads together; the threads start each round together.
Medians throughputInTurn(uint32_t threads, const ThreadBatch& first, const ThreadBatch& second, Rounds rounds);
// Seconds per call of one call in state 1 and in state 0 of the process, states that take long
// to switch: `enter` sets one, and each of the `turns` turns (states 0, 1, 0, ...) times all the
// rounds there. The load of the machine may change between turns, so each round also times the
// yardstick, whose cost the state does not change, in turn with the call; the ratio is that of
// the median call-to-yardstick ratios of the two states.
Medians timeInStates(const Batch& call, const Batch& yardstick, const std::function<void(int state)>& enter,
                     uint32_t turns, Rounds rounds);

} // namespace bench
