#pragma once
// Numeric arrays behind the typed buffer interfaces: 1-D arrays (records included, which count
// as one element each) and 2-D arrays of channels by samples; input arrays read-only.

#include "zuferry/ot/OTArrayAdapter.h"

namespace zuferry::ot {

template <typename Interface> using OTArrayBufferAdapter1D = OTArrayAdapter<Interface, Rank::oneD, Access::readWrite>;
template <typename Interface> using OTArrayBufferAdapter2D = OTArrayAdapter<Interface, Rank::twoD, Access::readWrite>;
template <typename Interface>
using OTReadOnlyArrayBufferAdapter1D = OTArrayAdapter<Interface, Rank::oneD, Access::readOnly>;
template <typename Interface>
using OTReadOnlyArrayBufferAdapter2D = OTArrayAdapter<Interface, Rank::twoD, Access::readOnly>;

} // namespace zuferry::ot
