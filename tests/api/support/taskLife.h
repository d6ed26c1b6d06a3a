#pragma once
// The fixture of the task creation and destruction tests: the host's view of its sessions, tasks
// made under a refnum of the test's own, and the values that the tests of both share.

#include "taskExports.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace testsupport::tasklife {

inline constexpr int32_t kHostRefuses = -1;

inline constexpr uintptr_t kRefnum = 0x9000;
inline constexpr uint64_t kForeignTask = 0xF0F0'0000'1234ULL;
inline constexpr uint64_t kUntouched = 0xFFFF;
inline constexpr uint32_t kStart = 0;

// A pointer as the sibling stand-in records it.
inline std::string pointerText(const void* pointer)
{
    char text[32];
    std::snprintf(text, sizeof text, "%p", pointer);
    return text;
}

class TaskLifeTest : public testsupport::TaskExportTest {
protected:
    // Besides the fixture's default storage: a saved task, and ch1 in the storage of a remote
    // target and of an offline storage location.
    void SetUp() override
    {
        TaskExportTest::SetUp();
        storage_.addTask("", "saved", "ch1");
        for (const char* url : {"far", "offline"}) {
            storage_.addClass(url, "RecClass", kPlugin, 0);
            storage_.addDevice(url, "Dev1", "RecClass", 0);
            storage_.addChannel(url, "", "ch1", "Dev1");
        }
    }

    // The host's registrations and ends of sessions, as "register <name> <task value> <refnum>
    // kind <kind>" and "unregister <refnum>".
    std::vector<std::string> sessionCalls() const
    {
        std::vector<std::string> calls;
        std::istringstream log(testsupport::sessionLog(host_));
        for (std::string line; std::getline(log, line);) {
            if (line.rfind("UDUnregisterSesn(", 0) == 0) {
                calls.push_back("unregister " + line.substr(17, line.size() - 18));
            } else if (line.rfind("UDRegisterSesn", 0) == 0) {
                std::vector<std::string> fields;
                std::istringstream arguments(line.substr(line.find('(') + 1));
                for (std::string field; std::getline(arguments, field, '|');) fields.push_back(field);
                calls.push_back("register " + fields[0] + " " + fields[1] + " " + fields[5] + " kind " + fields[6]);
            }
        }
        return calls;
    }
    static std::string registration(const char* name, uint64_t task, uintptr_t refnum, int kind)
    {
        return "register " + std::string(name) + " " + std::to_string(task) + " " + std::to_string(refnum) + " kind " +
               std::to_string(kind);
    }
    static std::string unregistration(uintptr_t refnum) { return "unregister " + std::to_string(refnum); }

    // A task with the channel ch1 under the refnum, as KexCreateTask140 makes it; the plug-in's
    // record starts empty after it.
    uint64_t createUnder(uintptr_t refnum, const char* name = "Task1")
    {
        OtString errorInfo = text("");
        EXPECT_EQ(KexCreateTask140(nullptr, refnum, text(name), text(""), 0, text("ch1"), errorInfo), 0)
            << textOf(errorInfo);
        plugin().reset();
        return sessionOf(refnum);
    }

    // A task whose creation failed: an automatic session over a blank list.
    uint64_t failedTask()
    {
        OtString list = text(" ");
        uint64_t task = 0;
        EXPECT_EQ(KexAutoCreateSessionWithOTContext(&list, &task, nullptr), 0);
        EXPECT_NE(task, 0u);
        return task;
    }
};

} // namespace testsupport::tasklife
