// Generated task names: their form, the counter behind them, and concurrent callers.

#include "zuerr/errors.h"
#include "zumivraRedir/TaskNameGenerator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using zumivraRedir::TaskNameGenerator;

TEST(TaskNameGenerator, NamesCountUpInUpperCaseHexadecimal)
{
    TaskNameGenerator generator;
    std::vector<std::string> names;
    zuerr::Status status;
    for (int i = 0; i < 17; ++i) names.push_back(generator.makeName(status));
    EXPECT_EQ(status.code, 0);
    EXPECT_EQ(names[0], "_unnamedTask<0>");
    EXPECT_EQ(names[9], "_unnamedTask<9>");
    EXPECT_EQ(names[10], "_unnamedTask<A>");
    EXPECT_EQ(names[15], "_unnamedTask<F>");
    EXPECT_EQ(names[16], "_unnamedTask<10>");
    // A number drawn on its own is not named again.
    EXPECT_EQ(generator.nextNumber(status), 17u);
    EXPECT_EQ(generator.makeName(status), "_unnamedTask<12>");
}

TEST(TaskNameGenerator, ErrorInTheStatusConsumesNoNumber)
{
    TaskNameGenerator generator;
    zuerr::Status status;
    EXPECT_EQ(generator.makeName(status), "_unnamedTask<0>");

    zuerr::Status failed;
    failed.fail(zuerr::kErrorInvalidTask);
    const std::string before = failed.text();
    EXPECT_EQ(generator.makeName(failed), "");
    EXPECT_EQ(generator.nextNumber(failed), 0u);
    EXPECT_EQ(failed.code, zuerr::kErrorInvalidTask.code);
    EXPECT_EQ(std::string(failed.text()), before);

    EXPECT_EQ(generator.makeName(status), "_unnamedTask<1>");
}

TEST(TaskNameGenerator, ConcurrentCallersGetDistinctNames)
{
    constexpr int kThreads = 8;
    constexpr int kNamesEach = 500;
    TaskNameGenerator generator;
    std::vector<std::vector<std::string>> names(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&generator, &mine = names[t]] {
            zuerr::Status status;
            for (int i = 0; i < kNamesEach; ++i) mine.push_back(generator.makeName(status));
        });
    }
    for (std::thread& thread : threads) thread.join();

    std::set<std::string> all;
    for (const auto& mine : names) all.insert(mine.begin(), mine.end());
    std::set<std::string> expected;
    zuerr::Status status;
    TaskNameGenerator reference;
    for (int i = 0; i < kThreads * kNamesEach; ++i) expected.insert(reference.makeName(status));
    EXPECT_EQ(all, expected);
}

} // namespace
