#include "measure.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace bench {
namespace {

double secondsNow()
{
    static const double kTicksPerSecond = [] {
        LARGE_INTEGER frequency;
        QueryPerformanceFrequency(&frequency);
        return static_cast<double>(frequency.QuadPart);
    }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) / kTicksPerSecond;
}

double median(std::vector<double> values)
{
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

double timeBatch(const Batch& batch, uint32_t calls)
{
    const double start = secondsNow();
    batch(calls);
    return (secondsNow() - start) / calls;
}

// Each side's figure of each round, both sides once beforehand to warm up.
struct Figures {
    std::vector<double> first;
    std::vector<double> second;

    Medians medians() const
    {
        const double a = median(first);
        const double b = median(second);
        return {a, b, a / b};
    }
};

// `measure(side)` gives one side's figure; the side that goes first alternates.
template <class Measure> Figures inTurn(uint32_t rounds, Measure&& measure)
{
    measure(0);
    measure(1);
    Figures figures;
    for (uint32_t round = 0; round < rounds; ++round) {
        const bool firstGoesFirst = round % 2 == 0;
        const double early = measure(firstGoesFirst ? 0 : 1);
        const double late = measure(firstGoesFirst ? 1 : 0);
        figures.first.push_back(firstGoesFirst ? early : late);
        figures.second.push_back(firstGoesFirst ? late : early);
    }
    return figures;
}

Figures timeBoth(const Batch& first, const Batch& second, Rounds rounds)
{
    const Batch* sides[] = {&first, &second};
    return inTurn(rounds.count, [&](int side) { return timeBatch(*sides[side], rounds.calls); });
}

// Threads that wait, spinning, for each round and run it together.
class Team {
public:
    explicit Team(uint32_t threads) : size_(threads)
    {
        for (uint32_t i = 0; i < threads; ++i) threads_.emplace_back([this, i] { serve(i); });
    }
    ~Team()
    {
        stopping_.store(true);
        generation_.fetch_add(1, std::memory_order_release);
        for (std::thread& thread : threads_) thread.join();
    }
    Team(const Team&) = delete;
    Team& operator=(const Team&) = delete;

    // Seconds from the start of the round to the end of its last thread.
    double run(const ThreadBatch& work, uint32_t calls)
    {
        work_ = &work;
        calls_ = calls;
        finished_.store(0);
        const double start = secondsNow();
        generation_.fetch_add(1, std::memory_order_release);
        while (finished_.load(std::memory_order_acquire) != size_) std::this_thread::yield();
        return secondsNow() - start;
    }

private:
    void serve(uint32_t index)
    {
        uint64_t seen = 0;
        for (;;) {
            uint64_t now;
            while ((now = generation_.load(std::memory_order_acquire)) == seen) std::this_thread::yield();
            seen = now;
            if (stopping_.load()) return;
            (*work_)(index, calls_);
            finished_.fetch_add(1, std::memory_order_release);
        }
    }

    const uint32_t size_;
    std::vector<std::thread> threads_;
    std::atomic<uint64_t> generation_{0};
    std::atomic<uint32_t> finished_{0};
    std::atomic<bool> stopping_{false};
    const ThreadBatch* work_ = nullptr;
    uint32_t calls_ = 0;
};

} // namespace

Medians timeInTurn(const Batch& first, const Batch& second, Rounds rounds)
{
    return timeBoth(first, second, rounds).medians();
}

Medians throughputInTurn(uint32_t threads, const ThreadBatch& first, const ThreadBatch& second, Rounds rounds)
{
    Team team(threads);
    const ThreadBatch* sides[] = {&first, &second};
    return inTurn(rounds.count,
                  [&](int side) {
                      const double seconds = team.run(*sides[side], rounds.calls);
                      return static_cast<double>(threads) * rounds.calls / seconds;
                  })
        .medians();
}

Medians timeInStates(const Batch& call, const Batch& yardstick, const std::function<void(int state)>& enter,
                     uint32_t turns, Rounds rounds)
{
    std::vector<double> times[2];
    std::vector<double> ratios[2];
    for (uint32_t turn = 0; turn < turns; ++turn) {
        const int state = static_cast<int>(turn % 2);
        enter(state);
        const Figures figures = timeBoth(call, yardstick, rounds);
        for (size_t round = 0; round < figures.first.size(); ++round) {
            times[state].push_back(figures.first[round]);
            ratios[state].push_back(figures.first[round] / figures.second[round]);
        }
    }
    return {median(times[1]), median(times[0]), median(ratios[1]) / median(ratios[0])};
}

} // namespace bench
