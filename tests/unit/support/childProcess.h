#pragma once
// Starts a program that lies beside the test's own, in a fresh process, for what happens once
// a process (such as its end).

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace testsupport {

inline constexpr DWORD kChildTimeoutMs = 60000;
inline constexpr DWORD kChildDidNotRun = 0xFFFFFFFF;

// The child's exit code, or kChildDidNotRun (with a test failure) when it could not be run.
inline DWORD runChild(const std::string& program, const std::string& arguments)
{
    char self[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string path(self, length);
    path = path.substr(0, path.find_last_of('\\') + 1) + program;
    std::string commandLine = "\"" + path + "\" " + arguments;

    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        ADD_FAILURE() << "cannot start " << path << ": error " << GetLastError();
        return kChildDidNotRun;
    }
    DWORD code = kChildDidNotRun;
    if (WaitForSingleObject(process.hProcess, kChildTimeoutMs) == WAIT_OBJECT_0) {
        GetExitCodeProcess(process.hProcess, &code);
    } else {
        ADD_FAILURE() << program << " " << arguments << " did not end";
        TerminateProcess(process.hProcess, kChildDidNotRun);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return code;
}

} // namespace testsupport
