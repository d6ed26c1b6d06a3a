#pragma once
// What a plug-in does with the waveform attribute accessor a waveform buffer hands out: every
// call goes through the C table, with the plug-in's status last.

#include "zuerr/Status.h"
#include "zuferry/interfaces/waveform.h"

#include <cstdint>

namespace testsupport {

struct WfmAccessorPlugin {
    zuferry_IWfmAttributeAccessor* self;
    zuerr::Status* status;

    zuferry::AbsoluteTime t0(uint32_t index) const { return self->table->getT0(self, index, status); }
    zuferry::AbsoluteTime dt(uint32_t index) const { return self->table->getDt(self, index, status); }
    uint8_t getBool(uint32_t index, const char* name) const
    {
        return self->table->getAttributeBool(self, index, name, status);
    }
    double getF64(uint32_t index, const char* name) const
    {
        return self->table->getAttributeF64(self, index, name, status);
    }
    int32_t getI32(uint32_t index, const char* name) const
    {
        return self->table->getAttributeI32(self, index, name, status);
    }
    void getString(uint32_t index, const char* name, zuferry_IString* target) const
    {
        self->table->getAttributeString(self, index, name, target, status);
    }
    void setT0(uint32_t index, zuferry::AbsoluteTime value) const { self->table->setT0(self, index, value, status); }
    void setDt(uint32_t index, zuferry::AbsoluteTime value) const { self->table->setDt(self, index, value, status); }
    void setBool(uint32_t index, const char* name, uint8_t value) const
    {
        self->table->setAttributeBool(self, index, name, value, status);
    }
    void setF64(uint32_t index, const char* name, double value) const
    {
        self->table->setAttributeF64(self, index, name, value, status);
    }
    void setI32(uint32_t index, const char* name, int32_t value) const
    {
        self->table->setAttributeI32(self, index, name, value, status);
    }
    void setString(uint32_t index, const char* name, const char* value) const
    {
        self->table->setAttributeString(self, index, name, value, status);
    }
};

} // namespace testsupport
