#include "zuferry/ot/OTArrayBufferAdapter.h"

namespace zuferry::ot {

constinit const ArrayErrorPlaces kArrayBufferErrorPlaces{
    .constructedWithoutHandle = std::source_location::current(),
    .noHandle = std::source_location::current(),
    .channelRejected = std::source_location::current(),
    .dataChannelRejected = std::source_location::current(),
    .countRule = std::source_location::current(),
    .countOverflow = std::source_location::current(),
    .productOverflow = std::source_location::current(),
    .hostRefused = std::source_location::current(),
    .readOnly = std::source_location::current(),
};

} // namespace zuferry::ot
