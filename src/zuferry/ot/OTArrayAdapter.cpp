#include "zuferry/ot/OTArrayAdapter.h"

#include "zuerr/PlatformStatus.h"
#include "zuerr/errors.h"

namespace zuferry::ot {

void raiseArrayError(ArrayError error, const ArrayErrorPlaces& places, zuerr::Status& status)
{
    using namespace zuerr;
    switch (error) {
    case ArrayError::constructedWithoutHandle:
        status.fail(kErrorInvalidParameter, places.constructedWithoutHandle);
        return;
    case ArrayError::noHandle:
        status.fail(kErrorBadPointer, places.noHandle);
        return;
    case ArrayError::channelRejected:
        status.fail(kErrorBadSelector, places.channelRejected);
        return;
    case ArrayError::dataChannelRejected:
        status.fail(kErrorBadSelector, places.dataChannelRejected);
        return;
    case ArrayError::countRule:
        status.fail(kErrorBadCount, places.countRule);
        return;
    case ArrayError::countOverflow:
        status.fail(kErrorCalculationOverflow, places.countOverflow);
        return;
    case ArrayError::productOverflow:
        status.fail(kErrorCalculationOverflow, places.productOverflow);
        return;
    case ArrayError::readOnly:
        status.fail(kErrorFeatureUnsupported, places.readOnly);
        return;
    case ArrayError::noLineCounts:
        status.fail(kErrorBadPointer, places.noLineCounts);
        return;
    case ArrayError::moreThanOneSample:
        status.fail(kErrorBadCount, places.moreThanOneSample);
        return;
    case ArrayError::linesNotFixable:
        status.fail(kErrorFeatureUnsupported, places.linesNotFixable);
        return;
    case ArrayError::hostRefused: {
        // Host calls report through the platform record, which carries no constant.
        PlatformStatusAdapter adapter(status);
        adapter.record().fail(kErrorHandleNotSized, places.hostRefused);
        return;
    }
    }
}

} // namespace zuferry::ot
