// The plug-in manager over the recording stand-in plug-ins of the rawn folder: one load per key,
// the key rules, what a load leaves in the status, and the library's life after the manager.

#include "allocationFailure.h"
#include "pluginStandin.h"
#include "reportText.h"

#include "zuerr/errors.h"
#include "zumivraRedir/PluginManager.h"
#include "zumivraRedir/pluginUtilities.h"

#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testsupport::PluginStandin;
using testsupport::textOf;
using testsupport::withoutLine;
using zumivraRedir::Plugin;
using zumivraRedir::PluginManager;
using zumivraRedir::PluginPtr;

constexpr size_t kEntryCount = Plugin::kEntryNames.size();
constexpr int32_t kSomeWarning = 7;

// The entries that the binding found, in table order.
std::vector<std::string> presentEntries(const PluginPtr& binding)
{
    const auto& plugin = static_cast<const Plugin&>(*binding);
    std::vector<std::string> names;
    for (size_t k = 0; k < kEntryCount; ++k) {
        if (plugin.entryAddress(k) != nullptr) names.emplace_back(Plugin::kEntryNames[k]);
    }
    return names;
}

// A folder of the test's own below the temporary folder, and copies of plug-ins in it; removed at
// the end, so whatever loaded from it must be gone by then.
class TempFolder {
public:
    explicit TempFolder(const std::string& leaf)
    {
        char base[MAX_PATH];
        GetTempPathA(MAX_PATH, base);
        path_ = std::string(base) + leaf + "." + std::to_string(GetCurrentProcessId());
        EXPECT_TRUE(CreateDirectoryA(path_.c_str(), nullptr)) << path_;
    }
    ~TempFolder()
    {
        for (const std::string& file : files_) EXPECT_TRUE(DeleteFileA(file.c_str())) << file << " is still in use";
        RemoveDirectoryA(path_.c_str());
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string pathOf(const std::string& name) const { return path_ + "\\" + name; }
    // A copy of a plug-in of the rawn folder under the name.
    std::string copyPlugin(const std::string& variant, const std::string& name)
    {
        zuerr::Status status;
        const std::string source = zumivraRedir::getPluginFolder(status) + "\\" + variant + ".dll";
        const std::string target = pathOf(name);
        EXPECT_TRUE(CopyFileA(source.c_str(), target.c_str(), TRUE)) << source;
        files_.push_back(target);
        return target;
    }

private:
    std::string path_;
    std::vector<std::string> files_;
};

class PluginManagerTest : public testing::Test {
protected:
    PluginManagerTest() : folder_(zumivraRedir::getPluginFolder(built_)), manager_(folder_, built_) {}

    void SetUp() override { ASSERT_EQ(built_.code, 0) << textOf(built_); }

    zuerr::Status built_;
    std::string folder_;
    PluginManager manager_;
};

TEST_F(PluginManagerTest, LoadsANameOnceFromThePluginFolder)
{
    zuerr::Status status;
    const PluginPtr first = manager_.getPlugin("zumivraDebug", status);
    const PluginPtr second = manager_.getPlugin("zumivraDebug", status);
    ASSERT_EQ(status.code, 0) << textOf(status);
    ASSERT_TRUE(first);
    EXPECT_EQ(second.get(), first.get());

    const HMODULE module = GetModuleHandleA("zumivraDebug.dll");
    ASSERT_NE(module, nullptr);
    char loadedFrom[MAX_PATH] = {};
    GetModuleFileNameA(module, loadedFrom, MAX_PATH);
    EXPECT_EQ(_stricmp(loadedFrom, (folder_ + "\\zumivraDebug.dll").c_str()), 0) << loadedFrom;

    // The entries are this library's own, under the prefix of its name.
    EXPECT_EQ(presentEntries(first).size(), kEntryCount);
    const auto& plugin = static_cast<const Plugin&>(*first);
    EXPECT_EQ(plugin.entryAddress(Plugin::kCreateContext),
              reinterpret_cast<void*>(GetProcAddress(module, "zumivraDebug_createContext")));
    PluginStandin standin("zumivraDebug");
    zuerr::Status callStatus;
    plugin.destroyContext(plugin.createContext("ctxName", &callStatus), &callStatus);
    EXPECT_THAT(standin.calls(), ElementsAre(R"(createContext("ctxName"))", "destroyContext(ctx1)"));
}

// Keys are compared exactly; each key holds a binding and a reference on the library of its own.
// The prefix comes from the name as given, and entry names match with their case.
TEST_F(PluginManagerTest, NamesThatDifferInCaseOrExtensionAreSeparateEntries)
{
    struct Case {
        std::string name;
        size_t present;
    };
    const Case cases[] = {{"zumivraRec", kEntryCount}, {"ZUMIVRAREC", 0}, {"zumivraRec.dll", kEntryCount}};
    std::vector<PluginPtr> bindings;
    zuerr::Status status;
    for (const Case& c : cases) bindings.push_back(manager_.getPlugin(c.name, status));
    ASSERT_EQ(status.code, 0) << textOf(status);
    for (size_t i = 0; i < bindings.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(presentEntries(bindings[i]).size(), cases[i].present);
        EXPECT_EQ(manager_.getPlugin(cases[i].name, status).get(), bindings[i].get());
        for (size_t j = 0; j < i; ++j) EXPECT_NE(bindings[i].get(), bindings[j].get()) << cases[j].name;
    }

    manager_.clear();
    while (!bindings.empty()) {
        EXPECT_TRUE(PluginStandin::isLoaded("zumivraRec")) << bindings.size() << " bindings held";
        bindings.pop_back();
    }
    EXPECT_FALSE(PluginStandin::isLoaded("zumivraRec"));
}

TEST_F(PluginManagerTest, PathIsKeyedByItsBaseNameAndMeetsThatName)
{
    TempFolder temp("plug.ins");
    const std::string path = temp.copyPlugin("zumivraRecB", "zumivraRecB.v2.dll");
    {
        PluginManager manager(folder_, built_);
        zuerr::Status status;
        const PluginPtr byPath = manager.getPluginByPath(path, status);
        ASSERT_EQ(status.code, 0) << textOf(status);
        EXPECT_EQ(presentEntries(byPath).size(), kEntryCount) << "prefix zumivraRecB_";

        EXPECT_EQ(manager.getPlugin("zumivraRecB", status).get(), byPath.get());
        EXPECT_EQ(manager.getPluginByPath(folder_ + "\\zumivraRecB.dll", status).get(), byPath.get());
        EXPECT_FALSE(PluginStandin::isLoaded("zumivraRecB")) << "the plug-in folder's copy was loaded";
        EXPECT_TRUE(PluginStandin::isLoaded("zumivraRecB.v2"));
    }
    EXPECT_FALSE(PluginStandin::isLoaded("zumivraRecB.v2"));
}

TEST_F(PluginManagerTest, LibraryThatDoesNotLoadIsTriedAgainOnEveryRequest)
{
    TempFolder temp("late");
    const std::string path = temp.pathOf("zumivraRec.dll");
    {
        PluginManager manager(folder_, built_);
        for (int attempt = 0; attempt < 2; ++attempt) {
            zuerr::Status status;
            EXPECT_FALSE(manager.getPluginByPath(path, status));
            EXPECT_EQ(status.code, zuerr::kErrorInvalidParameter.code);
            EXPECT_THAT(textOf(status), HasSubstr(R"("zudynlib_debug":{"debug":"failed to zudynlib_load library")"));
            EXPECT_THAT(textOf(status), HasSubstr("late."));
        }
        temp.copyPlugin("zumivraRec", "zumivraRec.dll");
        zuerr::Status status;
        const PluginPtr binding = manager.getPluginByPath(path, status);
        EXPECT_EQ(status.code, 0) << textOf(status);
        EXPECT_TRUE(binding && binding->hasCreateContext());
    }

    // By name, the path is the plug-in folder's.
    zuerr::Status status;
    EXPECT_FALSE(manager_.getPlugin("zumivraAbsent", status));
    EXPECT_EQ(status.code, zuerr::kErrorInvalidParameter.code);
    EXPECT_THAT(textOf(status), HasSubstr(testsupport::quoted(folder_ + "\\zumivraAbsent")));
}

// Entries that a library lacks fail nothing, and the load then clears the status entirely.
TEST_F(PluginManagerTest, MissingEntriesLeaveThemAbsentAndClearTheStatus)
{
    const std::vector<std::string> lifecycle = {
        "createContext",           "destroyContext",       "createTask",  "createTaskFromString",
        "createWatchdogTimerTask", "createSwitchScanlist", "destroyTask", "destroyTimingSource"};
    struct Case {
        const char* variant;
        int32_t before;
        int32_t after;
        size_t present;
    };
    const Case cases[] = {
        {"zumivraRec", 0, 0, kEntryCount},
        {"zumivraRecB", kSomeWarning, kSomeWarning, kEntryCount},
        {"zumivraBare", 0, 0, lifecycle.size()},
        {"zumivraNone", kSomeWarning, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        zuerr::Status status;
        status.setCode(c.before);
        const PluginPtr binding = manager_.getPlugin(c.variant, status);
        ASSERT_TRUE(binding);
        EXPECT_EQ(status.code, c.after);
        if (c.after != c.before) {
            EXPECT_EQ(textOf(status), "{}");
        }
        EXPECT_EQ(presentEntries(binding).size(), c.present);
    }

    zuerr::Status status;
    EXPECT_EQ(presentEntries(manager_.getPlugin("zumivraBare", status)), lifecycle);
    const PluginPtr none = manager_.getPlugin("zumivraNone", status);
    EXPECT_FALSE(none->hasCreateContext());
    EXPECT_FALSE(none->hasReadRawI16());
    EXPECT_FALSE(none->hasDestroyTimingSource());
}

TEST_F(PluginManagerTest, RequestsFailWithoutLoadingAnything)
{
    // A status that holds an error is left as it is.
    zuerr::Status failed;
    failed.fail(zuerr::kErrorInvalidTask);
    const std::string before = textOf(failed);
    EXPECT_FALSE(manager_.getPlugin("zumivraPAL", failed));
    EXPECT_FALSE(manager_.getPluginByPath(folder_ + "\\zumivraPAL.dll", failed));
    EXPECT_EQ(failed.code, zuerr::kErrorInvalidTask.code);
    EXPECT_EQ(textOf(failed), before);
    EXPECT_FALSE(PluginStandin::isLoaded("zumivraPAL"));

    // A path without file part: an empty name, or a path that ends with a separator.
    for (const auto& request : {std::pair<bool, std::string>{false, ""}, {true, folder_ + "\\"}, {true, "C:/rawn/"}}) {
        SCOPED_TRACE(request.second);
        zuerr::Status status;
        const PluginPtr binding = request.first ? manager_.getPluginByPath(request.second, status)
                                                : manager_.getPlugin(request.second, status);
        EXPECT_FALSE(binding);
        EXPECT_EQ(withoutLine(textOf(status)), R"({"error_constant":"zuapalerr_invalidParameter",)"
                                               R"("file":"zumivraRedir/pluginUtilities","line":0,)"
                                               R"("component":"zuotai_tt_mbcs"})");
    }
}

TEST_F(PluginManagerTest, NoMemoryCachesNothing)
{
    struct Case {
        size_t refusedFrom;
        const char* file;
    };
    // The binding's own block, then the first block that the request takes (its path).
    const Case cases[] = {{sizeof(zumivraRedir::PluginLibrary), "zuhtl/err/Allocator"}, {1, "zumivraRedir/exception"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        zuerr::Status status;
        testsupport::failAllocationsOfAtLeast(c.refusedFrom, 1);
        EXPECT_FALSE(manager_.getPlugin("zumivraRec", status));
        testsupport::failAllocationsOfAtLeast(0, 0);
        EXPECT_EQ(status.code, zuerr::kErrorMemoryFull.code);
        EXPECT_THAT(textOf(status), HasSubstr(std::string(R"("file":")") + c.file + "\""));
        EXPECT_FALSE(PluginStandin::isLoaded("zumivraRec"));
    }
    zuerr::Status status;
    EXPECT_TRUE(manager_.getPlugin("zumivraRec", status));
    EXPECT_EQ(status.code, 0) << textOf(status);
}

// A binding keeps its library loaded and callable after the manager let it go.
TEST_F(PluginManagerTest, BindingOutlivesClearAndTheManager)
{
    for (const bool deleteManager : {false, true}) {
        SCOPED_TRACE(deleteManager ? "manager deleted" : "manager cleared");
        zuerr::Status status;
        auto manager = std::make_unique<PluginManager>(folder_, status);
        PluginPtr binding = manager->getPlugin("zumivraRec", status);
        ASSERT_EQ(status.code, 0) << textOf(status);
        if (deleteManager) {
            manager.reset();
        } else {
            manager->clear();
        }
        ASSERT_TRUE(PluginStandin::isLoaded("zumivraRec"));
        {
            PluginStandin standin("zumivraRec");
            standin.reset();
            binding->destroyContext(binding->createContext("late", &status), &status);
            EXPECT_THAT(standin.calls(), ElementsAre(R"(createContext("late"))", "destroyContext(ctx1)"));
        }
        binding.release();
        EXPECT_FALSE(PluginStandin::isLoaded("zumivraRec"));
        if (manager) {
            EXPECT_NE(manager->getPlugin("zumivraRec", status).get(), nullptr) << "loaded again";
            EXPECT_EQ(status.code, 0) << textOf(status);
        }
    }
}

TEST(PluginUtilities, BaseNameIsTheFilePartUpToItsFirstDot)
{
    struct Case {
        const char* path;
        const char* baseName;
    };
    const Case cases[] = {
        {"zumivraDebug", "zumivraDebug"}, {"abc.dll", "abc"},        {"a.b.c", "a"},
        {"C:\\x.y\\lib.dll", "lib"},      {"dir\\sub/name", "name"}, {"C:/dir\\.hidden", ""},
    };
    for (const Case& c : cases) {
        zuerr::Status status;
        EXPECT_EQ(zumivraRedir::getPluginBaseName(c.path, status), c.baseName) << c.path;
        EXPECT_EQ(status.code, 0) << c.path;
    }
    for (const char* path : {"", "C:\\dir\\", "dir/"}) {
        zuerr::Status status;
        EXPECT_EQ(zumivraRedir::getPluginBaseName(path, status), "") << path;
        EXPECT_EQ(status.code, zuerr::kErrorInvalidParameter.code) << path;
    }
}

TEST(PluginUtilities, PathJoinsFolderAndNameUnchanged)
{
    zuerr::Status status;
    EXPECT_EQ(zumivraRedir::getPluginPath("C:\\rawn", "abc.dll", status), "C:\\rawn\\abc.dll");
    EXPECT_EQ(zumivraRedir::getPluginPath("", "abc", status), "abc");
    EXPECT_EQ(status.code, 0);
}

} // namespace
