#pragma once
// U8 arrays of digital lines behind the line-buffer interface, one byte per line: a 1-D array is
// the lines of one channel or one line of each channel, a 2-D array channels by lines.

#include "zuferry/ot/OTArrayAdapter.h"

namespace zuferry::ot {

using OTArrayLineBufferAdapter1D = OTArrayAdapter<zuferry_ILineBufferU8, Rank::oneD, Access::readWrite>;
using OTArrayLineBufferAdapter2D = OTArrayAdapter<zuferry_ILineBufferU8, Rank::twoD, Access::readWrite>;
using OTReadOnlyArrayLineBufferAdapter1D = OTArrayAdapter<zuferry_ILineBufferU8, Rank::oneD, Access::readOnly>;
using OTReadOnlyArrayLineBufferAdapter2D = OTArrayAdapter<zuferry_ILineBufferU8, Rank::twoD, Access::readOnly>;

} // namespace zuferry::ot
