#pragma once
// The stand-in host run-time as the tests load and inspect it, one object per loaded copy, and
// the fixture that fails a test which leaks a host handle or disposes one twice.

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>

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

    // A host function of this copy, called directly rather than through the library.
    template <class Signature> Signature* entry(const char* name) const
    {
        return reinterpret_cast<Signature*>(reinterpret_cast<void (*)()>(GetProcAddress(module_, name)));
    }

private:
    HMODULE module_;
};

// Runs each test against otrt.dll and checks, at its end, that every handle made during the
// test was disposed exactly once and that no foreign handle reached the host.
class HostTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(host_.module(), nullptr) << "otrt.dll did not load";
        baseline_ = host_.liveHandles();
    }
    void TearDown() override
    {
        EXPECT_EQ(host_.liveHandles(), baseline_) << "host handles leaked";
        EXPECT_EQ(host_.doubleDisposals(), 0) << "a host handle was disposed twice";
        EXPECT_EQ(host_.badHandleUses(), 0) << "a handle the host never made reached it";
    }

    HostRuntime host_{"otrt.dll"};

private:
    int64_t baseline_ = 0;
};

} // namespace testsupport
