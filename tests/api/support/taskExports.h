#pragma once
// A host program's side of the task exports: the stand-in host as the run-time of every call, a
// storage in which the recording plug-in serves the devices Dev1 and Dev2 and the global channels
// ch1 (on Dev1) and ch2 (on Dev2), host texts, and tasks created through the exports under
// refnums of the test's own.

#include "../../standins/storage/storageStandinControl.h"
#include "hostRuntime.h"
#include "hostSessions.h"
#include "pluginStandin.h"
#include "siblingStandin.h"
#include "zuotai_tt_mbcs/tasks.h"
#include "zuotai_tt_mbcs/utilities.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

class TaskExportTest : public HostTest {
protected:
    static constexpr const char* kPlugin = "zumivraRec";
    static constexpr uintptr_t kFirstRefnum = 0x7000;

    TaskExportTest() = default;
    // The same against a variant of the host run-time.
    explicit TaskExportTest(const char* hostFile) : HostTest(hostFile) {}

    void SetUp() override
    {
        HostTest::SetUp();
        SetOTRTModule(host_.module());
        storage_.reset();
        storage_.addClass("", "RecClass", kPlugin, 0);
        storage_.addDevice("", "Dev1", "RecClass", 0);
        storage_.addDevice("", "Dev2", "RecClass", 0);
        storage_.addChannel("", "", "ch1", "Dev1");
        storage_.addChannel("", "", "ch2", "Dev2");
    }
    void TearDown() override
    {
        for (OtString handle : texts_) dispose(handle);
        texts_.clear();
        plugin_.reset();
        sibling_.reset();
        SetOTRTModule(nullptr);
        HostTest::TearDown();
    }

    // A host text with these bytes; the fixture disposes it at the end of the test.
    OtString text(std::string_view bytes)
    {
        auto handle = reinterpret_cast<OtString>(host_.entry<uint8_t**(size_t)>("DSNewHandle")(bytes.size() + 4));
        (*handle)->length = static_cast<int32_t>(bytes.size());
        std::memcpy(reinterpret_cast<char*>(*handle) + 4, bytes.data(), bytes.size());
        texts_.push_back(handle);
        return handle;
    }
    static std::string textOf(OtString handle)
    {
        if (handle == nullptr || *handle == nullptr) return {};
        return std::string(reinterpret_cast<const char*>(*handle) + 4, static_cast<size_t>((*handle)->length));
    }

    // Whether the export wrote an extended error text there (its content is the translator's).
    static bool holdsErrorText(OtString handle) { return textOf(handle).rfind("<append>", 0) == 0; }

    // The task value the host holds for a refnum, 0 for none.
    uint64_t sessionOf(uintptr_t refnum) const
    {
        uint64_t session = 0;
        host_.entry<int32_t(uintptr_t, uint64_t*)>("UDCookieToSesn")(refnum, &session);
        return session;
    }

    // A task with the channels of the list under a new refnum, as a host program makes one; its
    // value. The plug-in's record starts empty after it.
    uint64_t createTask(std::string_view name = "", std::string_view channels = "ch1")
    {
        const uintptr_t refnum = kFirstRefnum + refnums_++;
        OtString errorInfo = text("");
        const int32_t code = KexCreateTask140(nullptr, refnum, text(name), text(""), 1, text(channels), errorInfo);
        EXPECT_EQ(code, 0) << textOf(errorInfo);
        const uint64_t task = sessionOf(refnum);
        EXPECT_NE(task, 0u);
        plugin().reset();
        return task;
    }

    // The recording plug-in, once a task has loaded it.
    PluginStandin& plugin()
    {
        if (!plugin_) plugin_ = std::make_unique<PluginStandin>(kPlugin);
        return *plugin_;
    }

    // The sibling library in the shared directory's rawn folder, the one the start-up loads.
    SiblingStandin& sibling()
    {
        if (!sibling_) sibling_ = std::make_unique<SiblingStandin>(SiblingStandin::fullPath(sharedRawnFolder()));
        return *sibling_;
    }

    StorageStandin storage_;

private:
    static std::string sharedRawnFolder()
    {
        char folder[MAX_PATH] = {};
        DWORD size = sizeof folder;
        RegGetValueA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Vantorix\\Common\\Installer", "ZUSHAREDDIR64",
                     RRF_RT_REG_SZ | RRF_SUBKEY_WOW6464KEY, nullptr, folder, &size);
        std::string path(folder);
        if (!path.empty() && path.back() == '\\') path.pop_back();
        return path + "\\rawn";
    }

    void dispose(OtString handle) { host_.entry<int32_t(OtString)>("DSDisposeHandle")(handle); }

    std::vector<OtString> texts_;
    std::unique_ptr<PluginStandin> plugin_;
    std::unique_ptr<SiblingStandin> sibling_;
    uintptr_t refnums_ = 0;
};

} // namespace testsupport
