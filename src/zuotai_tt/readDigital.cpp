// The digital reads into numbers: one sample of digital lines as host Booleans (a byte a line),
// and the values of digital ports as unsigned integers of 8, 16 or 32 bits, each into a 2-D array
// (channels by samples, or by lines), a 1-D array (one channel, or one value of each channel) or
// one number. All report with the log's own text, and the port reads leave their count out of
// the log.

#include "zuferry/interfaces/buffers.h"
#include "zuferry/ot/OTArrayAdapterFactories.h"
#include "zuotai_tt/frames/readCall.h"
#include "zuotai_tt/otread.h"
#include "zuotai_tt_mbcs/samples.h"

namespace {

using frames::ErrorRecord;
using zumivraRedir::ITask;
using namespace zuferry::ot;
using zuferry::interfaces::kShapeOneDimension;
using zuferry::interfaces::kShapeTwoDimensions;

// The line reads and the one-sample port reads ask for one sample of each channel.
constexpr int64_t kOneSample = 1;

// One vector read into the host's array on the runners' course, with the shape and count given.
template <class Element, unsigned Dimensions, class MakeBuffer, class Operation>
int32_t readDigital(const char* loggedName, calllog::TypeCode dataCode, MakeBuffer makeBuffer, Operation operation,
                    uint32_t shape, int64_t count, uint64_t task, double timeout, int32_t incomingStatus, OtArray data,
                    OtString errorInfo)
{
    return frames::readVectorIntoArray<Element, Dimensions>(
        {loggedName, task, ErrorRecord::logText, {nullptr, timeout, &incomingStatus}, data, errorInfo, dataCode},
        frames::kDigitalInput, makeBuffer, operation, shape, count);
}

// One line of each of N channels: the common line count fixed to 1. A null handle is recorded in
// the status, and fixing the count then does nothing.
class OneLinePerChannel {
public:
    OneLinePerChannel(host::UHandle handle, zuerr::Status& status)
        : lines_(handle, kOneSamplePerChannel, kCommonLineCount, status)
    {
        lines_.setOneLinePerChannel(status);
    }
    zuferry_ILineBufferU8* interface() { return lines_.interface(); }

private:
    OTArrayLineBufferAdapter1D lines_;
};

OneLinePerChannel oneLinePerChannel(host::UHandle handle, zuerr::Status& status)
{
    return {handle, status};
}

// The three shapes of a port read, for the width's element, factories and operations.
template <class Element, class Factory1D, class Factory2D, class Operation> struct PortReads {
    calllog::TypeCode dataCode;
    Factory1D makeBuffer1D;
    Factory2D makeBuffer2D;
    Operation operation;

    int32_t nChanNSamp(const char* loggedName, uint64_t task, int32_t numSamples, double timeout,
                       int32_t incomingStatus, OtArray data, OtString errorInfo) const
    {
        return readDigital<Element, 2>(loggedName, dataCode, makeBuffer2D, operation, kShapeTwoDimensions, numSamples,
                                       task, timeout, incomingStatus, data, errorInfo);
    }
    int32_t nChan1Samp(const char* loggedName, uint64_t task, double timeout, int32_t incomingStatus, OtArray data,
                       OtString errorInfo) const
    {
        return readDigital<Element, 1>(loggedName, dataCode, frames::oriented(makeBuffer1D, kOneSamplePerChannel),
                                       operation, kShapeOneDimension, kOneSample, task, timeout, incomingStatus, data,
                                       errorInfo);
    }
    int32_t oneChanNSamp(const char* loggedName, uint64_t task, int32_t numSamples, double timeout,
                         int32_t incomingStatus, OtArray data, OtString errorInfo) const
    {
        return readDigital<Element, 1>(loggedName, dataCode, frames::oriented(makeBuffer1D, kOneChannel), operation,
                                       kShapeOneDimension, numSamples, task, timeout, incomingStatus, data, errorInfo);
    }
};

template <class Element, class Factory1D, class Factory2D, class Operation>
constexpr PortReads<Element, Factory1D, Factory2D, Operation>
portReads(calllog::TypeCode dataCode, Factory1D makeBuffer1D, Factory2D makeBuffer2D, Operation operation)
{
    return {dataCode, makeBuffer1D, makeBuffer2D, operation};
}

constexpr auto kPortU8 =
    portReads<uint8_t>(calllog::kU8Array, makeArrayBufferU8x1D, makeArrayBufferU8x2D, &ITask::readPortVectorU8);
constexpr auto kPortU16 =
    portReads<uint16_t>(calllog::kU16Array, makeArrayBufferU16x1D, makeArrayBufferU16x2D, &ITask::readPortVectorU16);
constexpr auto kPortU32 =
    portReads<uint32_t>(calllog::kU32Array, makeArrayBufferU32x1D, makeArrayBufferU32x2D, &ITask::readPortVectorU32);

} // namespace

// ---- Boolean lines ------------------------------------------------------------------------------

KEX_EXPORT int32_t KexRead1Chan1Samp1LineBool(uint64_t task, double timeout, uint8_t* data, OtString errorInfo)
{
    return frames::readValue("KexRead1Chan1Samp1LineBool", task, frames::kDigitalInput, timeout, data, errorInfo,
                             calllog::kBool, &ITask::readLineScalarU8);
}

KEX_EXPORT int32_t KexRead1Chan1SampNLine1DBool_130(uint64_t task, double timeout, int32_t incomingStatus, OtArray data,
                                                    OtString errorInfo)
{
    return readDigital<uint8_t, 1>("KexRead1Chan1SampNLine1DBool", calllog::kU8Array, makeArrayLineBufferU8x1D,
                                   &ITask::readLineVectorU8, kShapeOneDimension, kOneSample, task, timeout,
                                   incomingStatus, data, errorInfo);
}

KEX_EXPORT int32_t KexReadNChan1Samp1Line1DBool_130(uint64_t task, double timeout, int32_t incomingStatus, OtArray data,
                                                    OtString errorInfo)
{
    return readDigital<uint8_t, 1>("KexReadNChan1Samp1Line1DBool", calllog::kU8Array, oneLinePerChannel,
                                   &ITask::readLineVectorU8, kShapeOneDimension, kOneSample, task, timeout,
                                   incomingStatus, data, errorInfo);
}

// Channels by lines, yet the plug-in is told the shape of a 1-D read.
KEX_EXPORT int32_t KexReadNChan1SampNLine2DBool_130(uint64_t task, double timeout, int32_t incomingStatus, OtArray data,
                                                    OtString errorInfo)
{
    return readDigital<uint8_t, 2>("KexReadNChan1SampNLine2DBool", calllog::kU8Array, makeArrayLineBufferU8x2D,
                                   &ITask::readLineVectorU8, kShapeOneDimension, kOneSample, task, timeout,
                                   incomingStatus, data, errorInfo);
}

KEX_EXPORT int32_t KexRead1Chan1SampNLine1DBool(uint64_t task, double timeout, OtArray data, OtString errorInfo)
{
    return KexRead1Chan1SampNLine1DBool_130(task, timeout, 0, data, errorInfo);
}

KEX_EXPORT int32_t KexReadNChan1Samp1Line1DBool(uint64_t task, double timeout, OtArray data, OtString errorInfo)
{
    return KexReadNChan1Samp1Line1DBool_130(task, timeout, 0, data, errorInfo);
}

KEX_EXPORT int32_t KexReadNChan1SampNLine2DBool(uint64_t task, double timeout, OtArray data, OtString errorInfo)
{
    return KexReadNChan1SampNLine2DBool_130(task, timeout, 0, data, errorInfo);
}

// ---- Ports --------------------------------------------------------------------------------------

KEX_EXPORT int32_t KexReadNChanNSamp2DU8Port_130(uint64_t task, int32_t numSamples, double timeout,
                                                 int32_t incomingStatus, OtArray data, OtString errorInfo)
{
    return kPortU8.nChanNSamp("KexReadNChanNSamp2DU8Port", task, numSamples, timeout, incomingStatus, data, errorInfo);
}

KEX_EXPORT int32_t KexReadNChan1Samp1DU8Port_130(uint64_t task, double timeout, int32_t incomingStatus, OtArray data,
                                                 OtString errorInfo)
{
    return kPortU8.nChan1Samp("KexReadNChan1Samp1DU8Port", task, timeout, incomingStatus, data, errorInfo);
}

KEX_EXPORT int32_t KexRead1ChanNSamp1DU8Port_130(uint64_t task, int32_t numSamples, double timeout,
                                                 int32_t incomingStatus, OtArray data, OtString errorInfo)
{
    return kPortU8.oneChanNSamp("KexRead1ChanNSamp1DU8Port", task, numSamples, timeout, incomingStatus, data,
                                errorInfo);
}

KEX_EXPORT int32_t KexRead1Chan1SampU8Port(uint64_t task, double timeout, uint8_t* data, OtString errorInfo)
{
    return frames::readValue("KexRead1Chan1SampU8Port", task, frames::kDigitalInput, timeout, data, errorInfo,
                             calllog::kU8, &ITask::readPortScalarU8);
}

KEX_EXPORT int32_t KexReadNChanNSamp2DU16Port_130(uint64_t task, int32_t numSamples, double timeout,
                                                  int32_t incomingStatus, OtArray data, OtString errorInfo)
{
    return kPortU16.nChanNSamp("KexReadNChanNSamp2DU16Port", task, numSamples, timeout, incomingStatus, data,
                               errorInfo);
}

KEX_EXPORT int32_t KexReadNChan1Samp1DU16Port_130(uint64_t task, double timeout, int32_t incomingStatus, OtArray data,
                                                  OtString errorInfo)
{
    return kPortU16.nChan1Samp("KexReadNChan1Samp1DU16Port", task, timeout, incomingStatus, data, errorInfo);
}

KEX_EXPORT int32_t KexRead1ChanNSamp1DU16Port_130(uint64_t task, int32_t numSamples, double timeout,
                                                  int32_t incomingStatus, OtArray data, OtString errorInfo)
{
    return kPortU16.oneChanNSamp("KexRead1ChanNSamp1DU16Port", task, numSamples, timeout, incomingStatus, data,
                                 errorInfo);
}

KEX_EXPORT int32_t KexRead1Chan1SampU16Port(uint64_t task, double timeout, uint16_t* data, OtString errorInfo)
{
    return frames::readValue("KexRead1Chan1SampU16Port", task, frames::kDigitalInput, timeout, data, errorInfo,
                             calllog::kU16, &ITask::readPortScalarU16);
}

KEX_EXPORT int32_t KexReadNChanNSamp2DU32Port_130(uint64_t task, int32_t numSamples, double timeout,
                                                  int32_t incomingStatus, OtArray data, OtString errorInfo)
{
    return kPortU32.nChanNSamp("KexReadNChanNSamp2DU32Port", task, numSamples, timeout, incomingStatus, data,
                               errorInfo);
}

KEX_EXPORT int32_t KexReadNChan1Samp1DU32Port_130(uint64_t task, double timeout, int32_t incomingStatus, OtArray data,
                                                  OtString errorInfo)
{
    return kPortU32.nChan1Samp("KexReadNChan1Samp1DU32Port", task, timeout, incomingStatus, data, errorInfo);
}

KEX_EXPORT int32_t KexRead1ChanNSamp1DU32Port_130(uint64_t task, int32_t numSamples, double timeout,
                                                  int32_t incomingStatus, OtArray data, OtString errorInfo)
{
    return kPortU32.oneChanNSamp("KexRead1ChanNSamp1DU32Port", task, numSamples, timeout, incomingStatus, data,
                                 errorInfo);
}

KEX_EXPORT int32_t KexRead1Chan1SampU32Port(uint64_t task, double timeout, uint32_t* data, OtString errorInfo)
{
    return frames::readValue("KexRead1Chan1SampU32Port", task, frames::kDigitalInput, timeout, data, errorInfo,
                             calllog::kU32, &ITask::readPortScalarU32);
}

KEX_EXPORT int32_t KexReadNChanNSamp2DU8Port(uint64_t task, int32_t numSamples, double timeout, OtArray data,
                                             OtString errorInfo)
{
    return KexReadNChanNSamp2DU8Port_130(task, numSamples, timeout, 0, data, errorInfo);
}

KEX_EXPORT int32_t KexReadNChan1Samp1DU8Port(uint64_t task, double timeout, OtArray data, OtString errorInfo)
{
    return KexReadNChan1Samp1DU8Port_130(task, timeout, 0, data, errorInfo);
}

KEX_EXPORT int32_t KexRead1ChanNSamp1DU8Port(uint64_t task, int32_t numSamples, double timeout, OtArray data,
                                             OtString errorInfo)
{
    return KexRead1ChanNSamp1DU8Port_130(task, numSamples, timeout, 0, data, errorInfo);
}

KEX_EXPORT int32_t KexReadNChanNSamp2DU16Port(uint64_t task, int32_t numSamples, double timeout, OtArray data,
                                              OtString errorInfo)
{
    return KexReadNChanNSamp2DU16Port_130(task, numSamples, timeout, 0, data, errorInfo);
}

KEX_EXPORT int32_t KexReadNChan1Samp1DU16Port(uint64_t task, double timeout, OtArray data, OtString errorInfo)
{
    return KexReadNChan1Samp1DU16Port_130(task, timeout, 0, data, errorInfo);
}

KEX_EXPORT int32_t KexRead1ChanNSamp1DU16Port(uint64_t task, int32_t numSamples, double timeout, OtArray data,
                                              OtString errorInfo)
{
    return KexRead1ChanNSamp1DU16Port_130(task, numSamples, timeout, 0, data, errorInfo);
}

KEX_EXPORT int32_t KexReadNChanNSamp2DU32Port(uint64_t task, int32_t numSamples, double timeout, OtArray data,
                                              OtString errorInfo)
{
    return KexReadNChanNSamp2DU32Port_130(task, numSamples, timeout, 0, data, errorInfo);
}

KEX_EXPORT int32_t KexReadNChan1Samp1DU32Port(uint64_t task, double timeout, OtArray data, OtString errorInfo)
{
    return KexReadNChan1Samp1DU32Port_130(task, timeout, 0, data, errorInfo);
}

KEX_EXPORT int32_t KexRead1ChanNSamp1DU32Port(uint64_t task, int32_t numSamples, double timeout, OtArray data,
                                              OtString errorInfo)
{
    return KexRead1ChanNSamp1DU32Port_130(task, numSamples, timeout, 0, data, errorInfo);
}
