// What the task of an automatic session over a list that names nothing keeps as its creation
// status: the report of the session export itself, which every later lookup of the task gives.

#include "foundation/startup/sharedObjects.h"
#include "hostRuntime.h"
#include "reportText.h"
#include "zuotai/ITaskPool.h"
#include "zuotai_tt_mbcs/tasks.h"
#include "zuotai_tt_mbcs/utilities.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>

namespace {

constexpr int32_t kEmptyTaskOrChannels = -200429;

class AutomaticSessionTest : public testsupport::HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        SetOTRTModule(host_.module());
    }
    void TearDown() override
    {
        if (list_ != nullptr) host_.entry<int32_t(OtString)>("DSDisposeHandle")(list_);
        SetOTRTModule(nullptr);
        HostTest::TearDown();
    }

    OtString text(std::string_view bytes)
    {
        list_ = reinterpret_cast<OtString>(host_.entry<uint8_t**(size_t)>("DSNewHandle")(bytes.size() + 4));
        (*list_)->length = static_cast<int32_t>(bytes.size());
        std::memcpy(reinterpret_cast<char*>(*list_) + 4, bytes.data(), bytes.size());
        return list_;
    }

private:
    OtString list_ = nullptr;
};

TEST_F(AutomaticSessionTest, ABlankListIsKeptAsTheSessionExportsOwnReport)
{
    OtString list = text(" \t ");
    uint64_t task = 0;
    ASSERT_EQ(KexAutoCreateSessionWithOTContext(&list, &task, nullptr), 0);
    ASSERT_NE(task, 0u);
    zuerr::Status status;
    const auto pool = foundation::startup::getTaskPool(status);
    ASSERT_TRUE(pool);
    EXPECT_FALSE(pool->get(task, status));
    EXPECT_EQ(status.code, kEmptyTaskOrChannels);
    EXPECT_EQ(testsupport::withoutLine(testsupport::textOf(status)),
              R"({"error_constant":"nZUMSTS100::kErrorOstrinEmptyTaskOrChans","file":"ottask","line":0,)"
              R"("component":"zuotai_tt_mbcs"})");
    zuerr::Status removal;
    pool->remove(pool->find(task, true), removal);
    EXPECT_EQ(removal.code, 0);
}

} // namespace
