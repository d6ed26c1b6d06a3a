#pragma once
// The stand-in alarms library as a test reads its registrations and drives the timing sources it
// was handed, through the plain-named controls of its module. Loading it here keeps it in the
// process while this object lives, so its record outlasts the library's own binding.

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

namespace testsupport {

class AlarmsStandin {
public:
    AlarmsStandin() : module_(LoadLibraryA("otalarms.dll"))
    {
        if (module_ == nullptr) ADD_FAILURE() << "the stand-in alarms library could not be loaded";
    }
    ~AlarmsStandin()
    {
        if (module_ != nullptr) FreeLibrary(module_);
    }
    AlarmsStandin(const AlarmsStandin&) = delete;
    AlarmsStandin& operator=(const AlarmsStandin&) = delete;

    void reset() const { control<void()>("StandinAlarms_reset")(); }
    void setCapabilities(uint32_t bits) const { control<void(uint32_t)>("StandinAlarms_setCapabilities")(bits); }
    // The status that later registrations, or hand-overs, report.
    void setRegisterResult(int32_t code) const { control<void(int32_t)>("StandinAlarms_setRegisterResult")(code); }
    void setSetInfoResult(int32_t code) const { control<void(int32_t)>("StandinAlarms_setSetInfoResult")(code); }

    int32_t registrations() const { return control<int32_t()>("StandinAlarms_registrationCount")(); }
    // The name's bytes as the library received them.
    std::string registrationName(int32_t index) const
    {
        char name[256] = {};
        control<int32_t(int32_t, char*, int32_t)>("StandinAlarms_registrationName")(index, name, sizeof name);
        return name;
    }
    uint32_t registrationMode(int32_t index) const
    {
        return control<uint32_t(int32_t)>("StandinAlarms_registrationMode")(index);
    }
    int32_t capabilityRequests() const { return control<int32_t()>("StandinAlarms_capabilityRequests")(); }

    // The sources handed over and not yet released, and what a timed loop does with them.
    int32_t sources() const { return control<int32_t()>("StandinAlarms_sourceCount")(); }
    void release(int32_t index) const { control<void(int32_t)>("StandinAlarms_releaseSource")(index); }
    void attach(int32_t index, void* schedulerAction) const
    {
        control<void(int32_t, void*)>("StandinAlarms_attachSource")(index, schedulerAction);
    }
    void commit(int32_t index) const { control<void(int32_t)>("StandinAlarms_commitSource")(index); }
    void start(int32_t index) const { control<void(int32_t)>("StandinAlarms_startSource")(index); }
    void stop(int32_t index) const { control<void(int32_t)>("StandinAlarms_stopSource")(index); }
    void sendAction7(int32_t index) const { control<void(int32_t)>("StandinAlarms_sendAction7ToSource")(index); }

private:
    // A missing control fails the test by the exception, rather than by a call through null.
    template <class Signature> Signature* control(const char* name) const
    {
        auto* function = module_ != nullptr ? GetProcAddress(module_, name) : nullptr;
        if (function == nullptr) throw std::runtime_error(std::string("the alarms stand-in has no control ") + name);
        return reinterpret_cast<Signature*>(reinterpret_cast<void (*)()>(function));
    }

    HMODULE module_;
};

} // namespace testsupport
