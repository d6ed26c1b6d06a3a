/*
 * Checks the debug output functions from the receiving end, by acting as the system's debug
 * monitor and comparing the lines that arrive. A reader thread copies each line with its sender's
 * process id into a locked list, and the tests poll that list until enough lines match or ten
 * seconds pass. Each test creates its monitor before it prints, because a line sent while nobody
 * listens is lost. Filtering by process id keeps out lines of other programs and separates this
 * process from the child that the last test starts.
 */
#include "foundation/base/debugPrint.h"
#include "zudynlib/dynload.h"

#include "childProcess.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace {

// Serves both as the pause between looks at the list and as the reader's wait, so it also bounds
// how long the reader takes to notice a stop.
constexpr DWORD kPollMs = 20;
constexpr auto kPatience = std::chrono::seconds(10);
constexpr std::size_t kMonitorBufferSize = 4096;

// A debug monitor: the shared buffer and the two events through which OutputDebugStringA hands
// over each line when no debugger is attached. It keeps the lines of every process.
class DebugMonitor {
public:
    struct Line {
        DWORD process;
        std::string text;
    };

    // Both events reset themselves after releasing one waiter, so each signal hands over one line.
    // The members are initialised in declaration order, which is why mapping_ must stay declared
    // before view_. The thread starts in the body, when everything it uses exists.
    DebugMonitor()
        : bufferReady_(CreateEventW(nullptr, FALSE, FALSE, L"DBWIN_BUFFER_READY")),
          dataReady_(CreateEventW(nullptr, FALSE, FALSE, L"DBWIN_DATA_READY")),
          mapping_(CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, kMonitorBufferSize,
                                      L"DBWIN_BUFFER")),
          view_(static_cast<const char*>(MapViewOfFile(mapping_, FILE_MAP_READ, 0, 0, kMonitorBufferSize)))
    {
        if (ready()) reader_ = std::thread([this] { run(); });
    }
    ~DebugMonitor()
    {
        stop_ = true;
        // The reader must have ended before the view is unmapped and the events are closed, as it
        // uses them until its last pass. It is not joinable when the set-up failed and no thread
        // was started.
        if (reader_.joinable()) reader_.join();
        if (view_ != nullptr) UnmapViewOfFile(view_);
        for (HANDLE handle : {mapping_, dataReady_, bufferReady_})
            if (handle != nullptr) CloseHandle(handle);
    }
    DebugMonitor(const DebugMonitor&) = delete;
    DebugMonitor& operator=(const DebugMonitor&) = delete;

    bool ready() const { return bufferReady_ && dataReady_ && mapping_ && view_; }

    // The lines that match, once there are at least `count` of them (or the patience ran out).
    template <class Match> std::vector<std::string> waitFor(std::size_t count, Match match)
    {
        // The list is searched at least once, and from the start each time, so a line is not
        // counted twice. The result may hold more than `count` lines, or fewer after the deadline;
        // callers have to check its size.
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        std::vector<std::string> found;
        do {
            found.clear();
            {
                // Held only for the search, so that the reader can add lines during the sleep.
                const std::lock_guard<std::mutex> hold(lock_);
                for (const Line& line : lines_)
                    if (match(line)) found.push_back(line.text);
            }
            if (found.size() >= count) break;
            Sleep(kPollMs);
        } while (std::chrono::steady_clock::now() < deadline);
        return found;
    }

private:
    void run()
    {
        // Senders wait for this event before they write, so without this first signal no line
        // would arrive.
        SetEvent(bufferReady_);
        while (!stop_) {
            // The timeout brings the loop back to stop_ even when nobody prints.
            if (WaitForSingleObject(dataReady_, kPollMs) != WAIT_OBJECT_0) continue;
            DWORD process = 0;
            // The buffer starts with the sender's process id, and the NUL-terminated text follows
            // directly after it.
            std::memcpy(&process, view_, sizeof process);
            {
                const std::lock_guard<std::mutex> hold(lock_);
                lines_.push_back({process, std::string(view_ + sizeof process)});
            }
            // Only after the copy, since the next sender may overwrite the buffer as soon as this
            // is set.
            SetEvent(bufferReady_);
        }
    }

    HANDLE bufferReady_;
    HANDLE dataReady_;
    HANDLE mapping_;
    const char* view_;
    std::atomic<bool> stop_{false};
    std::mutex lock_;
    std::vector<Line> lines_;
    std::thread reader_;
};

// The only line of this process that the monitor received.
std::string ownLine(DebugMonitor& monitor)
{
    const std::vector<std::string> own =
        monitor.waitFor(1, [](const DebugMonitor::Line& line) { return line.process == GetCurrentProcessId(); });
    // The wait ends with the first line, so a second one is noticed only if it had arrived by
    // then.
    EXPECT_EQ(own.size(), 1u);
    return own.empty() ? "" : own.front();
}

struct RecordCase {
    const char* file;
    int32_t line;
    const char* expected;
};

void PrintTo(const RecordCase& c, std::ostream* os)
{
    *os << c.file << " line " << c.line;
}

class DebugPrintRecord : public testing::TestWithParam<RecordCase> {};

// The name field is 32 characters wide: a name of 20 gets 12 blanks before it, and a longer one
// keeps its last 32. The line number keeps its last four digits, so 7 gives 0007 and 12345 gives
// 2345.
TEST_P(DebugPrintRecord, PrefixFieldsAreRightAlignedAndCutFromTheLeft)
{
    DebugMonitor monitor;
    ASSERT_TRUE(monitor.ready());
    const RecordCase& c = GetParam();
    foundation::debugPrintRecord({c.file, c.line, "\n"}, "message %d", 5);
    EXPECT_EQ(ownLine(monitor), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, DebugPrintRecord,
    testing::Values(
        RecordCase{"zuhtl/err/Allocator1", 7, "[ai_tt_mbcs|            zuhtl/err/Allocator1|0007] message 5\n"},
        RecordCase{"zudynlib/dynload", 152, "[ai_tt_mbcs|                zudynlib/dynload|0152] message 5\n"},
        RecordCase{"a/very/long/path/that/keeps/going/into/the/folders/of/a/big/tree/of/sources/abcd", 12345,
                   "[ai_tt_mbcs|rs/of/a/big/tree/of/sources/abcd|2345] message 5\n"}));

TEST(DebugPrintRecordLength, LongMessageIsCutSoTheSuffixStillEndsTheLine)
{
    DebugMonitor monitor;
    ASSERT_TRUE(monitor.ready());
    const std::string message(600, 'm');
    foundation::debugPrintRecord({"zudynlib/dynload", 1, "\n"}, "%s", message.c_str());
    const std::string line = ownLine(monitor);
    ASSERT_EQ(line.size(), foundation::kDebugLineSize - 1);
    EXPECT_EQ(line.back(), '\n');
    // From the end of the prefix on, the first character that is not an m must be the last one of
    // the line: the message was cut, not the suffix.
    EXPECT_EQ(line.find_first_not_of('m', line.find("] ") + 2), line.size() - 1);
}

TEST(DebugPrint, WritesTheFormattedTextCutToTheBuffer)
{
    DebugMonitor monitor;
    ASSERT_TRUE(monitor.ready());
    const std::string message(600, 'q');
    foundation::debugPrint("%s|%d", message.c_str(), 1);
    // The cut takes the tail of the text, so nothing of "|1" is left.
    EXPECT_EQ(ownLine(monitor), std::string(foundation::kDebugLineSize - 1, 'q'));
}

TEST(DebugPrint, ShortText)
{
    DebugMonitor monitor;
    ASSERT_TRUE(monitor.ready());
    foundation::debugPrint("value %s %d\n", "x", 3);
    EXPECT_EQ(ownLine(monitor), "value x 3\n");
}

// The placeholder of an unbound entry reports where it stands, then ends the process.
TEST(UnresolvedEntry, AssertsToTheDebuggerAndEndsTheProcess)
{
    DebugMonitor monitor;
    ASSERT_TRUE(monitor.ready());
    EXPECT_EQ(testsupport::runChild("unresolvedEntryChild.exe", ""), zudynlib::kBrokenFacadeExitCode);
    const std::vector<std::string> lines = monitor.waitFor(2, [](const DebugMonitor::Line& line) {
        return line.process != GetCurrentProcessId() && line.text.find("ASSERT") != std::string::npos;
    });
    // Fatal, because the checks below index both lines.
    ASSERT_EQ(lines.size(), 2u);
    std::smatch first;
    ASSERT_TRUE(std::regex_match(lines[0], first,
                                 std::regex("\\[zuotai_tt_mbcs\\|zudynlib/dynload\\|([1-9][0-9]*)\\] !!!ASSERT!!!\n")))
        << lines[0];
    char lineField[8];
    // The first line gives the source line number in full and the second in four digits, so 152
    // must come back as 0152. Deriving one from the other keeps the test independent of where the
    // assertion stands in its source.
    std::snprintf(lineField, sizeof lineField, "%04d", std::stoi(first[1]) % 10000);
    EXPECT_EQ(lines[1], std::string("[ai_tt_mbcs|                zudynlib/dynload|") + lineField + "] ASSERT(false)\n");
}

} // namespace
