#pragma once
// The stand-in host run-time as the tests load and inspect it, one object per loaded copy, and
// the fixture that fails a test which leaks a host handle or path, or disposes one twice.

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace testsupport {

class HostRuntime {
public:
    explicit HostRuntime(const char* fileName) : module_(LoadLibraryA(fileName)) {}
    ~HostRuntime() { unload(); }
    HostRuntime(const HostRuntime&) = delete;
    HostRuntime& operator=(const HostRuntime&) = delete;

    HMODULE module() const { return module_; }
    void unload()
    {
        if (module_ != nullptr) FreeLibrary(module_);
        module_ = nullptr;
    }

    int64_t liveHandles() const { return entry<int64_t()>("StandinLiveHandles")(); }
    int64_t doubleDisposals() const { return entry<int64_t()>("StandinDoubleDisposals")(); }
    int64_t badHandleUses() const { return entry<int64_t()>("StandinBadHandleUses")(); }
    int64_t calls() const { return entry<int64_t()>("StandinCalls")(); }
    void failAllocations(int32_t count) const { entry<void(int32_t)>("StandinFailAllocations")(count); }
    void failResizes(int32_t count) const { entry<void(int32_t)>("StandinFailResizes")(count); }
    // Lets `allowed` new handles (or resizes) through, then refuses `count`; the refusals still
    // to come.
    void failAllocationsAfter(int32_t allowed, int32_t count) const
    {
        entry<void(int32_t, int32_t)>("StandinFailAllocationsAfter")(allowed, count);
    }
    void failResizesAfter(int32_t allowed, int32_t count) const
    {
        entry<void(int32_t, int32_t)>("StandinFailResizesAfter")(allowed, count);
    }
    int32_t allocationRefusalsLeft() const { return entry<int32_t()>("StandinAllocationRefusalsLeft")(); }
    int32_t resizeRefusalsLeft() const { return entry<int32_t()>("StandinResizeRefusalsLeft")(); }

    int64_t livePaths() const { return entry<int64_t()>("StandinLivePaths")(); }
    int64_t doublePathDisposals() const { return entry<int64_t()>("StandinDoublePathDisposals")(); }
    int64_t badPathUses() const { return entry<int64_t()>("StandinBadPathUses")(); }
    void setAppPath(const char* path, int32_t result = 0) const
    {
        entry<void(const char*, int32_t)>("StandinSetAppPath")(path, result);
    }

    // A setting's value, answered with the result; the bytes may hold NULs.
    void setConfigSetting(const char* name, std::string_view value, int32_t result = 0) const
    {
        entry<void(const char*, const char*, int32_t, int32_t)>("StandinSetConfigSetting")(
            name, value.data(), static_cast<int32_t>(value.size()), result);
    }
    int64_t configRequests(const char* name) const
    {
        return entry<int64_t(const char*)>("StandinConfigRequests")(name);
    }
    uint32_t lastConfigInstance() const { return entry<uint32_t()>("StandinLastConfigInstance")(); }

    // Only in run-times that can flush pending events.
    struct Flush {
        uint64_t session;
        int32_t classKind;
        std::string typeName;
        std::string className;
    };
    int64_t flushes() const { return entry<int64_t()>("StandinFlushes")(); }
    Flush lastFlush() const
    {
        constexpr int32_t kCapacity = 64;
        char typeName[kCapacity];
        char className[kCapacity];
        Flush flush{};
        entry<void(uint64_t*, int32_t*, char*, char*, int32_t)>("StandinLastFlush")(&flush.session, &flush.classKind,
                                                                                    typeName, className, kCapacity);
        flush.typeName = typeName;
        flush.className = className;
        return flush;
    }

    // A host function of this copy, called directly rather than through the library.
    template <class Signature> Signature* entry(const char* name) const
    {
        return reinterpret_cast<Signature*>(reinterpret_cast<void (*)()>(GetProcAddress(module_, name)));
    }

private:
    HMODULE module_;
};

// Runs each test against a host run-time (otrt.dll unless a fixture names a variant) and checks,
// at its end, that every handle and path made during the test was disposed exactly once and that
// no foreign handle or path reached the host.
class HostTest : public testing::Test {
protected:
    explicit HostTest(const char* fileName = "otrt.dll") : host_(fileName), fileName_(fileName) {}

    void SetUp() override
    {
        ASSERT_NE(host_.module(), nullptr) << fileName_ << " did not load";
        baseline_ = host_.liveHandles();
        pathBaseline_ = host_.livePaths();
    }
    void TearDown() override
    {
        EXPECT_EQ(host_.liveHandles(), baseline_) << "host handles leaked";
        EXPECT_EQ(host_.doubleDisposals(), 0) << "a host handle was disposed twice";
        EXPECT_EQ(host_.badHandleUses(), 0) << "a handle the host never made reached it";
        EXPECT_EQ(host_.livePaths(), pathBaseline_) << "host paths leaked";
        EXPECT_EQ(host_.doublePathDisposals(), 0) << "a host path was destroyed twice";
        EXPECT_EQ(host_.badPathUses(), 0) << "a path the host never made reached it";
    }

    HostRuntime host_;

private:
    const char* fileName_;
    int64_t baseline_ = 0;
    int64_t pathBaseline_ = 0;
};

} // namespace testsupport
