// The storage scopes: what each one opens, what it gives back, and what it reports when it has
// no facade or no handle.

#include "zumivraStorageCpp/AutoSpecification.h"
#include "zumivraStorageCpp/AutoStorageSession.h"
#include "zumivraStorageCpp/AutoStorageSessionReaderWithLock.h"
#include "zumivraStorageCpp/AutoStorageSessionSpecReaderWithLock.h"
#include "zumivraStorageCpp/facades.h"

#include "../standins/storage/storageStandinControl.h"
#include "reportText.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace zumivraStorageCpp;
using testsupport::textOf;
using testsupport::withoutLine;

constexpr const char* kLocal = "127.0.0.1";
constexpr zuerr::ErrorCode kSomeError{-200088, "nZUMSTS::kErrorInvalidTask"};

std::string badPointerReport(const std::string& file)
{
    return "{\"error_constant\":\"zupalerr_badPointer\",\"file\":\"zumivraStorageCpp/" + file +
           "\",\"line\":0,\"component\":\"zuotai_tt_mbcs\"}";
}

std::string numbered(const char* entry, uint64_t handle)
{
    return std::string(entry) + "(" + std::to_string(handle) + ")";
}

class StorageHolders : public testing::Test {
protected:
    void SetUp() override
    {
        storage_ = loadFacade<Storage>(status_);
        storageSpec_ = loadFacade<StorageSpec>(status_);
        ASSERT_EQ(status_.code, 0) << textOf(status_);
        standin_.addTask(kLocal, "SavedTask", "ai0");
        standin_.addChannel(kLocal, "SavedTask", "ai0", "Dev1");
    }

    // A session opened directly, for the holders that take one over.
    uint64_t openSession()
    {
        zuerr::Status status;
        return storage_->getSession(kLocal, &status);
    }

    testsupport::StorageStandin standin_;
    zuerr::Status status_;
    FacadePtr<Storage> storage_;
    FacadePtr<StorageSpec> storageSpec_;
};

TEST_F(StorageHolders, EachHolderGivesBackWhatItHolds)
{
    uint64_t session = 0;
    uint64_t read = 0;
    uint64_t specRead = 0;
    uint64_t channel = 0;
    uint64_t task = 0;
    {
        AutoStorageSession sessionHolder(storage_, kLocal, status_);
        session = sessionHolder.handle();
        AutoStorageSessionReaderWithLock reader(storage_, session, status_);
        read = reader.handle();
        AutoStorageSessionSpecReaderWithLock specReader(storageSpec_, session, status_);
        specRead = specReader.handle();
        AutoSpecification taskHolder(storageSpec_, storageSpec_->getTaskSpecification(specRead, "SavedTask", &status_),
                                     SpecificationForm::task, status_);
        task = taskHolder.handle();
        AutoSpecification channelHolder(
            storageSpec_, storageSpec_->getChannelSpecificationByTaskAndChan(specRead, "SavedTask", "ai0", &status_),
            SpecificationForm::channel, status_);
        channel = channelHolder.handle();
        ASSERT_EQ(status_.code, 0) << textOf(status_);
        EXPECT_NE(session, 0u);
        EXPECT_NE(read, 0u);
        EXPECT_NE(specRead, 0u);
        EXPECT_EQ(standin_.openSpecifications(), 2);
    }
    EXPECT_TRUE(standin_.nothingOpen());
    std::vector<std::string> calls = standin_.calls();
    ASSERT_GE(calls.size(), 5u);
    calls.erase(calls.begin(), calls.end() - 5);
    const std::vector<std::string> expected = {numbered("destroyChannelSpecification", channel),
                                               numbered("destroyTaskSpecification", task),
                                               numbered("endStorageSpecReadOperation", specRead),
                                               numbered("endReadOperation", read), numbered("releaseSession", session)};
    EXPECT_EQ(calls, expected) << "given back in the reverse order of opening";
    EXPECT_EQ(status_.code, 0) << textOf(status_);
}

TEST_F(StorageHolders, ATakenOverSessionIsReleased)
{
    const uint64_t session = openSession();
    {
        AutoStorageSession holder(storage_, session, status_);
        EXPECT_EQ(holder.handle(), session);
    }
    EXPECT_EQ(standin_.openSessions(), 0);
    EXPECT_EQ(standin_.calls().back(), numbered("releaseSession", session));
}

// A holder without facade, or handed a handle of 0, reports -50004 from its own source file.
TEST_F(StorageHolders, NoFacadeOrNoHandleIsABadPointer)
{
    const uint64_t session = openSession();
    const uint64_t none = 0;
    const zuhtl::SharedPtr<StorageInterface> noStorage;
    const zuhtl::SharedPtr<StorageSpecInterface> noStorageSpec;
    const struct {
        const char* file;
        std::function<void(zuerr::Status&)> build;
    } cases[] = {
        {"AutoStorageSession", [&](zuerr::Status& s) { AutoStorageSession holder(noStorage, kLocal, s); }},
        {"AutoStorageSession", [&](zuerr::Status& s) { AutoStorageSession holder(noStorage, session, s); }},
        {"AutoStorageSession", [&](zuerr::Status& s) { AutoStorageSession holder(storage_, none, s); }},
        {"AutoStorageSessionReaderWithLock",
         [&](zuerr::Status& s) { AutoStorageSessionReaderWithLock holder(noStorage, session, s); }},
        {"AutoStorageSessionSpecReaderWithLock",
         [&](zuerr::Status& s) { AutoStorageSessionSpecReaderWithLock holder(noStorageSpec, session, s); }},
        {"AutoSpecification",
         [&](zuerr::Status& s) { AutoSpecification holder(noStorageSpec, session, SpecificationForm::channel, s); }},
        {"AutoSpecification",
         [&](zuerr::Status& s) { AutoSpecification holder(storageSpec_, none, SpecificationForm::task, s); }},
    };
    const std::size_t callsBefore = standin_.calls().size();
    for (const auto& entry : cases) {
        zuerr::Status status;
        entry.build(status);
        EXPECT_EQ(status.code, -50004) << entry.file;
        EXPECT_EQ(withoutLine(textOf(status)), badPointerReport(entry.file));
    }
    EXPECT_EQ(standin_.calls().size(), callsBefore + 1) << "only the session holder of 0 gives back (handle 0)";
    EXPECT_EQ(standin_.calls().back(), "releaseSession(0)");
}

TEST_F(StorageHolders, AnEarlierErrorStaysAndTheSessionIsStillAskedFor)
{
    status_.fail(kSomeError);
    const std::string before = textOf(status_);
    {
        AutoStorageSession session(storage_, kLocal, status_);
        EXPECT_EQ(session.handle(), 0u);
        AutoStorageSessionReaderWithLock reader(storage_, session.handle(), status_);
        EXPECT_EQ(reader.handle(), 0u);
        AutoStorageSessionSpecReaderWithLock specReader(storageSpec_, session.handle(), status_);
        AutoSpecification specification(storageSpec_, 0, SpecificationForm::channel, status_);
    }
    EXPECT_EQ(status_.code, kSomeError.code);
    EXPECT_EQ(textOf(status_), before) << "no -50004 over the earlier error";
    const std::vector<std::string> expected = {"getSession(\"127.0.0.1\")", "endStorageSpecReadOperation(0)",
                                               "endReadOperation(0)", "releaseSession(0)"};
    EXPECT_EQ(standin_.calls(), expected) << "ends with handle 0; no specification destroyed";
}

TEST_F(StorageHolders, GivingBackUsesAFreshStatusOfItsOwn)
{
    const uint64_t session = openSession();
    {
        AutoStorageSession holder(storage_, session, status_);
        AutoStorageSessionReaderWithLock reader(storage_, session, status_);
        status_.fail(kSomeError);
    }
    EXPECT_TRUE(standin_.nothingOpen()) << "given back although the caller's status holds an error";

    zuerr::Status clean;
    standin_.fail("releaseSession", -1234);
    const uint64_t second = openSession();
    {
        AutoStorageSession holder(storage_, second, clean);
    }
    EXPECT_EQ(standin_.calls().back(), numbered("releaseSession", second));
    EXPECT_EQ(clean.code, 0) << "the failed release does not reach the caller";
}

TEST_F(StorageHolders, LeavingByAnExceptionGivesEverythingBack)
{
    const auto query = [&] {
        AutoStorageSession session(storage_, kLocal, status_);
        AutoStorageSessionReaderWithLock reader(storage_, session.handle(), status_);
        AutoStorageSessionSpecReaderWithLock specReader(storageSpec_, session.handle(), status_);
        AutoSpecification task(storageSpec_,
                               storageSpec_->getTaskSpecification(specReader.handle(), "SavedTask", &status_),
                               SpecificationForm::task, status_);
        ASSERT_EQ(standin_.openSpecifications(), 1);
        throw std::runtime_error("query abandoned");
    };
    EXPECT_THROW(query(), std::runtime_error);
    EXPECT_TRUE(standin_.nothingOpen()) << "the stand-in refuses a give-back out of order";
}

} // namespace
