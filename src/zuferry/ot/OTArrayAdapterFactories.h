#pragma once
// The adapters that the read and write functions build over a host array, one factory for each
// element type and shape. A factory builds the adapter in the caller's storage and throws
// zuerr::Exception when the handle is null, so the calling export reports it as any failure
// inside its operation; the caller's status is never touched here.

#include "foundation/host/hostFunctions.h"
#include "zuerr/Exception.h"
#include "zuferry/ot/OTArrayBufferAdapter.h"
#include "zuferry/ot/OTArrayLineBufferAdapter.h"

#include <cstdint>
#include <type_traits>

namespace zuferry::ot {

template <typename Adapter, typename... Arguments>
Adapter makeArrayAdapter(host::UHandle handle, Arguments... arguments)
{
    zuerr::ThrowingStatus status;
    return Adapter(handle, arguments..., status);
}

// Read side. `orientation` is kOneChannel or kOneSamplePerChannel.
OTArrayBufferAdapter1D<zuferry_IBufferI8> makeArrayBufferI8x1D(host::UHandle handle);
OTArrayBufferAdapter1D<zuferry_IBufferI16> makeArrayBufferI16x1D(host::UHandle handle);
OTArrayBufferAdapter1D<zuferry_IBufferI32> makeArrayBufferI32x1D(host::UHandle handle);
OTArrayBufferAdapter1D<zuferry_IBufferU8> makeArrayBufferU8x1D(host::UHandle handle, uint32_t orientation);
OTArrayBufferAdapter1D<zuferry_IBufferU16> makeArrayBufferU16x1D(host::UHandle handle, uint32_t orientation);
OTArrayBufferAdapter1D<zuferry_IBufferU32> makeArrayBufferU32x1D(host::UHandle handle, uint32_t orientation);
OTArrayBufferAdapter1D<zuferry_IBufferF64> makeArrayBufferF64x1D(host::UHandle handle, uint32_t orientation);
OTArrayBufferAdapter2D<zuferry_IBufferI16> makeArrayBufferI16x2D(host::UHandle handle);
OTArrayBufferAdapter2D<zuferry_IBufferI32> makeArrayBufferI32x2D(host::UHandle handle);
OTArrayBufferAdapter2D<zuferry_IBufferU8> makeArrayBufferU8x2D(host::UHandle handle);
OTArrayBufferAdapter2D<zuferry_IBufferU16> makeArrayBufferU16x2D(host::UHandle handle);
OTArrayBufferAdapter2D<zuferry_IBufferU32> makeArrayBufferU32x2D(host::UHandle handle);
OTArrayBufferAdapter2D<zuferry_IBufferF64> makeArrayBufferF64x2D(host::UHandle handle);
OTArrayBufferAdapter1D<zuferry_IBufferDutyCycleAndFrequencyF64> makeArrayBufferFreqDutyPairs(host::UHandle handle);
OTArrayBufferAdapter1D<zuferry_IBufferHighAndLowTimesF64> makeArrayBufferHighLowTimePairs(host::UHandle handle);
OTArrayBufferAdapter1D<zuferry_IBufferHighAndLowTicksU32> makeArrayBufferHighLowTickPairs(host::UHandle handle);
// One channel, no line layout.
OTArrayLineBufferAdapter1D makeArrayLineBufferU8x1D(host::UHandle handle);
OTArrayLineBufferAdapter2D makeArrayLineBufferU8x2D(host::UHandle handle);

// Write side: read-only adapters, typed by the interface that the write operation hands on.
template <typename Interface>
concept SignedArrayInterface = std::is_same_v<Interface, zuferry_IBufferI8> ||
    std::is_same_v<Interface, zuferry_IBufferI16> || std::is_same_v<Interface, zuferry_IBufferI32>;
template <typename Interface>
concept UnsignedArrayInterface =
    std::is_same_v<Interface, zuferry_IBufferU8> || std::is_same_v<Interface, zuferry_IBufferU16> ||
    std::is_same_v<Interface, zuferry_IBufferU32> || std::is_same_v<Interface, zuferry_IBufferHighAndLowTicksU32>;
template <typename Interface>
concept F64PairArrayInterface = std::is_same_v<Interface, zuferry_IBufferDutyCycleAndFrequencyF64> ||
    std::is_same_v<Interface, zuferry_IBufferHighAndLowTimesF64>;
template <typename Interface>
concept TwoDArrayInterface = SignedArrayInterface<Interface> || std::is_same_v<Interface, zuferry_IBufferU8> ||
    std::is_same_v<Interface, zuferry_IBufferU16> || std::is_same_v<Interface, zuferry_IBufferU32> ||
    std::is_same_v<Interface, zuferry_IBufferF64>;

// Raw writes of signed integers: one channel.
template <SignedArrayInterface Interface>
OTReadOnlyArrayBufferAdapter1D<Interface> makeWriteArrayBufferSigned1D(host::UHandle handle)
{
    return makeArrayAdapter<OTReadOnlyArrayBufferAdapter1D<Interface>>(handle, kOneChannel);
}
// Raw and port writes of unsigned integers, and tick records.
template <UnsignedArrayInterface Interface>
OTReadOnlyArrayBufferAdapter1D<Interface> makeWriteArrayBufferUnsigned1D(host::UHandle handle, uint32_t orientation)
{
    return makeArrayAdapter<OTReadOnlyArrayBufferAdapter1D<Interface>>(handle, orientation);
}
// One sample of each channel.
OTReadOnlyArrayBufferAdapter1D<zuferry_IBufferF64> makeWriteArrayBufferF64x1D(host::UHandle handle);
// Frequency and time records.
template <F64PairArrayInterface Interface>
OTReadOnlyArrayBufferAdapter1D<Interface> makeWriteArrayBufferF64Pairs1D(host::UHandle handle, uint32_t orientation)
{
    return makeArrayAdapter<OTReadOnlyArrayBufferAdapter1D<Interface>>(handle, orientation);
}
template <TwoDArrayInterface Interface>
OTReadOnlyArrayBufferAdapter2D<Interface> makeWriteArrayBuffer2D(host::UHandle handle)
{
    return makeArrayAdapter<OTReadOnlyArrayBufferAdapter2D<Interface>>(handle);
}
OTReadOnlyArrayLineBufferAdapter1D makeWriteArrayLineBuffer1D(host::UHandle handle, uint32_t orientation,
                                                              uint32_t lineLayout);
// Every channel with the same number of lines.
OTReadOnlyArrayLineBufferAdapter2D makeWriteArrayLineBuffer2D(host::UHandle handle);

} // namespace zuferry::ot
