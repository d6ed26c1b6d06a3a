#pragma once
// The waveform attribute accessor that every waveform adapter embeds: t0, dt and named attributes
// of the waveform behind a channel, reached through the adapter's provider. One implementation
// serves single waveforms and arrays, analog and digital.

#include "zuerr/Status.h"
#include "zuferry/interfaces/strings.h"
#include "zuferry/interfaces/waveform.h"

#include <cstdint>

namespace zuferry::ot {

class OTWfmAttributeAccessorAdapter {
public:
    OTWfmAttributeAccessorAdapter();
    OTWfmAttributeAccessorAdapter(const OTWfmAttributeAccessorAdapter&) = delete;
    OTWfmAttributeAccessorAdapter& operator=(const OTWfmAttributeAccessorAdapter&) = delete;

    zuferry_IWfmAttributeAccessor* interface() { return &m_interface; }
    // Set once the adapter is built; cleared first when it is destroyed.
    void setProvider(IWfmProvider* provider) { m_provider = provider; }

    AbsoluteTime getT0(uint32_t index, zuerr::Status& status);
    AbsoluteTime getDt(uint32_t index, zuerr::Status& status);
    bool getAttributeBool(uint32_t index, const char* name, zuerr::Status& status);
    double getAttributeF64(uint32_t index, const char* name, zuerr::Status& status);
    int32_t getAttributeI32(uint32_t index, const char* name, zuerr::Status& status);
    void getAttributeString(uint32_t index, const char* name, zuferry_IString* target, zuerr::Status& status);
    void setT0(uint32_t index, AbsoluteTime value, zuerr::Status& status);
    void setDt(uint32_t index, AbsoluteTime value, zuerr::Status& status);
    void setAttributeBool(uint32_t index, const char* name, uint8_t value, zuerr::Status& status);
    void setAttributeF64(uint32_t index, const char* name, double value, zuerr::Status& status);
    void setAttributeI32(uint32_t index, const char* name, int32_t value, zuerr::Status& status);
    void setAttributeString(uint32_t index, const char* name, const char* value, zuerr::Status& status);

private:
    SampleBlock* block(uint32_t index, zuerr::Status& status);
    IWaveform* waveform(uint32_t index, zuerr::Status& status);
    bool hasProvider(zuerr::Status& status);

    zuferry_IWfmAttributeAccessor m_interface;
    IWfmProvider* m_provider = nullptr;
};

} // namespace zuferry::ot
