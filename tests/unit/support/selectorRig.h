#pragma once
// What the tests of the plug-in selector share: the stand-in storage's names, the reports the
// selector raises, and the fixture that builds the selector on the stand-in and checks that it
// gave back all it opened.

#include "reportText.h"
#include "zuerr/Status.h"
#include "zumivraRedir/TaskPluginSelector.h"
#include "zumivraStorageCpp/facades.h"

#include "../../standins/storage/storageStandinControl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace testsupport::selectorrig {

namespace storage = zumivraStorageCpp;

inline constexpr const char* kUrl = "lab";
inline constexpr const char* kLocal = "127.0.0.1";
inline constexpr const char* kAlpha = "zumivraAlpha";
inline constexpr const char* kBeta = "zumivraBeta";
inline constexpr int32_t kStorageError = -201999;

// The error pattern's members for an error the selector raises.
inline std::string reportHead(const char* constant)
{
    return std::string("{\"error_constant\":\"") + constant +
           "\",\"file\":\"zumivraRedir/TaskPluginSelector\",\"line\":0,\"component\":\"zuotai_tt_mbcs\"";
}

// The same, with the items of the driver's debug data.
inline std::string reportWithItems(const char* constant, const std::string& items)
{
    return reportHead(constant) +
           ",\"translator\":\"mvlator_zumivra\",\"translator_info\":{\"is_debug\":\"0\",\"version\":1,"
           "\"ordered_data\":[" +
           items + "]}}";
}

inline std::string stringUsage(const char* usage, const std::string& value)
{
    return std::string("{\"type\":\"usage\",\"usage\":\"") + usage + "\",\"value\":" + testsupport::quoted(value) +
           ",\"value_type\":\"string\"}";
}

// The entry names of the calls, in order, of those entries only.
inline std::vector<std::string> entriesAmong(const std::vector<std::string>& calls,
                                             const std::vector<std::string>& wanted)
{
    std::vector<std::string> found;
    for (const std::string& call : calls) {
        const std::string entry = call.substr(0, call.find('('));
        if (std::find(wanted.begin(), wanted.end(), entry) != wanted.end()) found.push_back(entry);
    }
    return found;
}

// A status that holds what the stand-in writes: a code, and no text or the empty object.
inline bool holdsNoReport(const zuerr::Status& status)
{
    const std::string text = testsupport::textOf(status);
    return text.empty() || text == "{}";
}

class SelectorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        zuerr::Status status;
        auto storageFacade = storage::loadFacade<storage::Storage>(status);
        auto capabilities = storage::loadFacade<storage::Capabilities>(status);
        auto storageSpec = storage::loadFacade<storage::StorageSpec>(status);
        auto channelSpecification = storage::loadFacade<storage::ChannelSpecification>(status);
        auto channelTaskSpecification = storage::loadFacade<storage::ChannelTaskSpecification>(status);
        ASSERT_EQ(status.code, 0) << testsupport::textOf(status);
        selector_ = std::make_unique<zumivraRedir::TaskPluginSelector>(capabilities, storageFacade, storageSpec,
                                                                       channelSpecification, channelTaskSpecification);
        standin_.reset();
    }

    // Whatever the test did, the selector has given back all it took.
    void TearDown() override
    {
        if (!selector_) return;
        expectNothingOpen();
    }

    void expectNothingOpen() const
    {
        EXPECT_EQ(standin_.openSessions(), 0);
        EXPECT_EQ(standin_.openReads(), 0);
        EXPECT_EQ(standin_.openSpecReads(), 0);
        EXPECT_EQ(standin_.openSpecifications(), 0);
    }

    zumivraRedir::IPluginSelector& selector() { return *selector_; }
    const testsupport::StorageStandin& standin() const { return standin_; }

    // Classes of both plug-ins, one without a plug-in, and a saved task "Tsk" with a channel of
    // its own on Dev1 and the global channel gch on Dev2; gch3 is a global channel on Dev3.
    void addLab(const char* url = kUrl) const
    {
        standin_.addClass(url, "AlphaClass", kAlpha, 0);
        standin_.addClass(url, "OtherAlphaClass", kAlpha, 0);
        standin_.addClass(url, "BetaClass", kBeta, 0);
        standin_.addClass(url, "BareClass", "", 0);
        standin_.addDevice(url, "Dev1", "AlphaClass", kStandinDebugFlagAbsent);
        standin_.addDevice(url, "Dev2", "OtherAlphaClass", 0);
        standin_.addDevice(url, "Dev3", "AlphaClass", kStandinDebugFlagAbsent);
        standin_.addTask(url, "Tsk", "ch0, gch");
        standin_.addChannel(url, "Tsk", "ch0", "Dev1");
        standin_.addChannel(url, "", "gch", "Dev2");
        standin_.addChannel(url, "", "gch3", "Dev3");
    }

private:
    testsupport::StorageStandin standin_;
    std::unique_ptr<zumivraRedir::TaskPluginSelector> selector_;
};

} // namespace testsupport::selectorrig
