#include "zuferry/ot/OTArrayAdapterFactories.h"

namespace zuferry::ot {

OTArrayBufferAdapter1D<zuferry_IBufferI8> makeArrayBufferI8x1D(host::UHandle handle)
{
    return makeArrayAdapter<OTArrayBufferAdapter1D<zuferry_IBufferI8>>(handle);
}
OTArrayBufferAdapter1D<zuferry_IBufferI16> makeArrayBufferI16x1D(host::UHandle handle)
{
    return makeArrayAdapter<OTArrayBufferAdapter1D<zuferry_IBufferI16>>(handle);
}
OTArrayBufferAdapter1D<zuferry_IBufferI32> makeArrayBufferI32x1D(host::UHandle handle)
{
    return makeArrayAdapter<OTArrayBufferAdapter1D<zuferry_IBufferI32>>(handle);
}
OTArrayBufferAdapter1D<zuferry_IBufferU8> makeArrayBufferU8x1D(host::UHandle handle, uint32_t orientation)
{
    return makeArrayAdapter<OTArrayBufferAdapter1D<zuferry_IBufferU8>>(handle, orientation);
}
OTArrayBufferAdapter1D<zuferry_IBufferU16> makeArrayBufferU16x1D(host::UHandle handle, uint32_t orientation)
{
    return makeArrayAdapter<OTArrayBufferAdapter1D<zuferry_IBufferU16>>(handle, orientation);
}
OTArrayBufferAdapter1D<zuferry_IBufferU32> makeArrayBufferU32x1D(host::UHandle handle, uint32_t orientation)
{
    return makeArrayAdapter<OTArrayBufferAdapter1D<zuferry_IBufferU32>>(handle, orientation);
}
OTArrayBufferAdapter1D<zuferry_IBufferF64> makeArrayBufferF64x1D(host::UHandle handle, uint32_t orientation)
{
    return makeArrayAdapter<OTArrayBufferAdapter1D<zuferry_IBufferF64>>(handle, orientation);
}
OTArrayBufferAdapter2D<zuferry_IBufferI16> makeArrayBufferI16x2D(host::UHandle handle)
{
    return makeArrayAdapter<OTArrayBufferAdapter2D<zuferry_IBufferI16>>(handle);
}
OTArrayBufferAdapter2D<zuferry_IBufferI32> makeArrayBufferI32x2D(host::UHandle handle)
{
    return makeArrayAdapter<OTArrayBufferAdapter2D<zuferry_IBufferI32>>(handle);
}
OTArrayBufferAdapter2D<zuferry_IBufferU8> makeArrayBufferU8x2D(host::UHandle handle)
{
    return makeArrayAdapter<OTArrayBufferAdapter2D<zuferry_IBufferU8>>(handle);
}
OTArrayBufferAdapter2D<zuferry_IBufferU16> makeArrayBufferU16x2D(host::UHandle handle)
{
    return makeArrayAdapter<OTArrayBufferAdapter2D<zuferry_IBufferU16>>(handle);
}
OTArrayBufferAdapter2D<zuferry_IBufferU32> makeArrayBufferU32x2D(host::UHandle handle)
{
    return makeArrayAdapter<OTArrayBufferAdapter2D<zuferry_IBufferU32>>(handle);
}
OTArrayBufferAdapter2D<zuferry_IBufferF64> makeArrayBufferF64x2D(host::UHandle handle)
{
    return makeArrayAdapter<OTArrayBufferAdapter2D<zuferry_IBufferF64>>(handle);
}
OTArrayBufferAdapter1D<zuferry_IBufferDutyCycleAndFrequencyF64> makeArrayBufferFreqDutyPairs(host::UHandle handle)
{
    return makeArrayAdapter<OTArrayBufferAdapter1D<zuferry_IBufferDutyCycleAndFrequencyF64>>(handle);
}
OTArrayBufferAdapter1D<zuferry_IBufferHighAndLowTimesF64> makeArrayBufferHighLowTimePairs(host::UHandle handle)
{
    return makeArrayAdapter<OTArrayBufferAdapter1D<zuferry_IBufferHighAndLowTimesF64>>(handle);
}
OTArrayBufferAdapter1D<zuferry_IBufferHighAndLowTicksU32> makeArrayBufferHighLowTickPairs(host::UHandle handle)
{
    return makeArrayAdapter<OTArrayBufferAdapter1D<zuferry_IBufferHighAndLowTicksU32>>(handle);
}
OTArrayLineBufferAdapter1D makeArrayLineBufferU8x1D(host::UHandle handle)
{
    return makeArrayAdapter<OTArrayLineBufferAdapter1D>(handle, kOneChannel, kNoLineLayout);
}
OTArrayLineBufferAdapter2D makeArrayLineBufferU8x2D(host::UHandle handle)
{
    return makeArrayAdapter<OTArrayLineBufferAdapter2D>(handle);
}

OTReadOnlyArrayBufferAdapter1D<zuferry_IBufferF64> makeWriteArrayBufferF64x1D(host::UHandle handle)
{
    return makeArrayAdapter<OTReadOnlyArrayBufferAdapter1D<zuferry_IBufferF64>>(handle, kOneSamplePerChannel);
}
OTReadOnlyArrayLineBufferAdapter1D makeWriteArrayLineBuffer1D(host::UHandle handle, uint32_t orientation,
                                                              uint32_t lineLayout)
{
    return makeArrayAdapter<OTReadOnlyArrayLineBufferAdapter1D>(handle, orientation, lineLayout);
}
OTReadOnlyArrayLineBufferAdapter2D makeWriteArrayLineBuffer2D(host::UHandle handle)
{
    return makeArrayAdapter<OTReadOnlyArrayLineBufferAdapter2D>(handle);
}

} // namespace zuferry::ot
