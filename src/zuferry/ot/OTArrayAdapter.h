#pragma once
// The host's numeric arrays as plug-ins see them: one adapter template over the interface (and so
// the element type), the rank and the access, behind the buffer or line-buffer table. An adapter
// lives on the caller's stack for one task operation, never owns the handle, allocates nothing
// and calls the host only to grow the array.

#include "foundation/host/hostFunctions.h"
#include "zuerr/Status.h"
#include "zuferry/interfaces/bufferDispatch.h"
#include "zuferry/interfaces/buffers.h"
#include "zuferry/ot/hostArray.h"

#include <cstdint>
#include <cstring>
#include <source_location>
#include <type_traits>

namespace zuferry::ot {

enum class Rank : uint8_t { oneD, twoD };
enum class Access : uint8_t { readWrite, readOnly };

// Orientation of a 1-D array.
inline constexpr uint32_t kOneSamplePerChannel = 0; // element i is channel i's sample
inline constexpr uint32_t kOneChannel = 1;          // element i is sample i of the one channel

// Line layouts of a line buffer.
inline constexpr uint32_t kNoLineLayout = 0;
inline constexpr uint32_t kCommonLineCount = 1;     // every channel has as many lines
inline constexpr uint32_t kLineCountPerChannel = 2; // each channel has its own

// The host's type code of an element, as NumericArrayResize takes it.
template <typename Element> struct HostElement;
template <> struct HostElement<int8_t> : std::integral_constant<int32_t, 1> {};
template <> struct HostElement<int16_t> : std::integral_constant<int32_t, 2> {};
template <> struct HostElement<int32_t> : std::integral_constant<int32_t, 3> {};
template <> struct HostElement<uint8_t> : std::integral_constant<int32_t, 5> {};
template <> struct HostElement<uint16_t> : std::integral_constant<int32_t, 6> {};
template <> struct HostElement<uint32_t> : std::integral_constant<int32_t, 7> {};
template <> struct HostElement<double> : std::integral_constant<int32_t, 10> {};
template <> struct HostElement<zuferry_DutyCycleAndFrequencyF64> : HostElement<double> {};
template <> struct HostElement<zuferry_HighAndLowTimesF64> : HostElement<double> {};
template <> struct HostElement<zuferry_HighAndLowTicksU32> : HostElement<uint32_t> {};

// How many values of that type one element is: the counter records are pairs.
template <typename Element> inline constexpr int64_t kHostValuesPerElement = 1;
template <> inline constexpr int64_t kHostValuesPerElement<zuferry_DutyCycleAndFrequencyF64> = 2;
template <> inline constexpr int64_t kHostValuesPerElement<zuferry_HighAndLowTimesF64> = 2;
template <> inline constexpr int64_t kHostValuesPerElement<zuferry_HighAndLowTicksU32> = 2;

// A 1-D array's elements follow its count as every 1-D host array's do (at 4, or at 8 for
// doubles); a 2-D array's follow its two dimension sizes, at 8.
template <typename Element, Rank rank>
inline constexpr size_t kElementOffset = rank == Rank::twoD ? 8 : HostArrayLayout<Element>::kItemsOffset;
static_assert(kElementOffset<int8_t, Rank::oneD> == 4 && kElementOffset<uint16_t, Rank::oneD> == 4 &&
              kElementOffset<zuferry_HighAndLowTicksU32, Rank::oneD> == 4 && kElementOffset<double, Rank::oneD> == 8 &&
              kElementOffset<zuferry_DutyCycleAndFrequencyF64, Rank::oneD> == 8 &&
              kElementOffset<int16_t, Rank::twoD> == 8);

// The conditions an array adapter reports.
enum class ArrayError : uint8_t {
    constructedWithoutHandle, // -52005
    noHandle,                 // -50004
    channelRejected,          // -50003, counts
    dataChannelRejected,      // -50003, data pointers
    countRule,                // -50008, a 1-D array holds one channel or one sample of each
    countOverflow,            // -50175, a count above the host's signed 32 bits
    productOverflow,          // -50175, a 2-D product above them
    hostRefused,              // -50352, through the platform record
    readOnly,                 // -52002, resize or write access of an input array
    noLineCounts,             // -50004, resize without line counts
    moreThanOneSample,        // -50008, line buffers size for one sample per channel
    linesNotFixable,          // -52002, one line per channel needs the common layout
};

// Where each condition is recorded. Each family keeps its places in its own source file, so that
// a report's "file" names the family.
struct ArrayErrorPlaces {
    std::source_location constructedWithoutHandle;
    std::source_location noHandle;
    std::source_location channelRejected;
    std::source_location dataChannelRejected;
    std::source_location countRule;
    std::source_location countOverflow;
    std::source_location productOverflow;
    std::source_location hostRefused;
    std::source_location readOnly;
    // Line buffers only.
    std::source_location noLineCounts{};
    std::source_location moreThanOneSample{};
    std::source_location linesNotFixable{};
};
extern const ArrayErrorPlaces kArrayBufferErrorPlaces;     // OTArrayBufferAdapter.cpp
extern const ArrayErrorPlaces kArrayLineBufferErrorPlaces; // OTArrayLineBufferAdapter.cpp

void raiseArrayError(ArrayError error, const ArrayErrorPlaces& places, zuerr::Status& status);

struct NoMember {};

// The line buffer's own state; an input array has no fixed line count.
struct LineState {
    uint8_t fixedNumLines = 0;
    uint64_t numLines = 0;
    uint32_t lineLayout = kNoLineLayout;
};

template <typename Interface, Rank rank, Access access> class OTArrayAdapter {
    static constexpr bool kLines = std::is_same_v<Interface, zuferry_ILineBufferU8>;
    static constexpr bool kOneD = rank == Rank::oneD;
    static constexpr bool kReadOnly = access == Access::readOnly;
    static constexpr bool kLines1D = kOneD && kLines;
    using Element = typename Interface::ElementType;
    using Dispatcher = std::conditional_t<kLines, interfaces::LineBufferDispatcher<Interface, OTArrayAdapter>,
                                          interfaces::BufferDispatcher<Interface, OTArrayAdapter>>;
    friend Dispatcher;
    friend typename Dispatcher::Entries;

    static constexpr int32_t kTypeCode = HostElement<Element>::value;
    static constexpr int64_t kValues = kHostValuesPerElement<Element>;
    static constexpr size_t kOffset = kElementOffset<Element, rank>;
    static constexpr uint64_t kLargestCount = kHostArrayMostItems;
    // Records count twice towards the host's element count, which must stay a signed 32-bit one.
    static constexpr uint64_t kLargestTotal = kLargestCount / kValues;

public:
    OTArrayAdapter(host::UHandle handle, zuerr::Status& status) requires(!kLines1D)
        : OTArrayAdapter(handle, kOneChannel, twoDLineLayout(), status, Delegated{})
    {}
    OTArrayAdapter(host::UHandle handle, uint32_t orientation, zuerr::Status& status) requires(kOneD && !kLines)
        : OTArrayAdapter(handle, orientation, kNoLineLayout, status, Delegated{})
    {}
    OTArrayAdapter(host::UHandle handle, uint32_t orientation, uint32_t lineLayout,
                   zuerr::Status& status) requires kLines1D
        : OTArrayAdapter(handle, orientation, lineLayout, status, Delegated{})
    {}
    OTArrayAdapter(const OTArrayAdapter&) = delete;
    OTArrayAdapter& operator=(const OTArrayAdapter&) = delete;

    // What the plug-in is given.
    Interface* interface() { return &m_interface; }

    // Fixes the line count of every channel to 1; only with the common line layout.
    void setOneLinePerChannel(zuerr::Status& status) requires(kLines1D && !kReadOnly)
    {
        if (status.isError()) return;
        if (m_hArray == nullptr) return raise(ArrayError::noHandle, status);
        if (m_lines.lineLayout != kCommonLineCount) return raise(ArrayError::linesNotFixable, status);
        m_lines.fixedNumLines = 1;
        m_lines.numLines = 1;
    }

private:
    struct Delegated {};
    static void raise(ArrayError error, zuerr::Status& status)
    {
        raiseArrayError(error, kLines ? kArrayLineBufferErrorPlaces : kArrayBufferErrorPlaces, status);
    }
    static constexpr uint32_t twoDLineLayout() { return kReadOnly ? kCommonLineCount : kNoLineLayout; }

    OTArrayAdapter(host::UHandle handle, uint32_t orientation, uint32_t lineLayout, zuerr::Status& status, Delegated)
        : m_interface(Dispatcher::interfaceFor(this)), m_hArray(handle)
    {
        if constexpr (kOneD) m_orientation = orientation;
        if constexpr (kLines) m_lines.lineLayout = lineLayout;
        if (!status.isError() && handle == nullptr) raise(ArrayError::constructedWithoutHandle, status);
    }

    // --- The block -----------------------------------------------------------------------------

    uint8_t* block() const { return *m_hArray; }
    int32_t dimension(size_t index) const
    {
        int32_t size;
        std::memcpy(&size, block() + index * sizeof(int32_t), sizeof size);
        return size;
    }
    void setDimension(size_t index, int64_t size)
    {
        const auto value = static_cast<int32_t>(size);
        std::memcpy(block() + index * sizeof(int32_t), &value, sizeof value);
    }
    // 1-D: the dimension size; 2-D: rows and columns.
    int64_t length() const { return dimension(0); }
    int64_t rows() const { return dimension(0); }
    int64_t columns() const { return dimension(1); }

    bool haveHandle(zuerr::Status& status)
    {
        if (m_hArray != nullptr) return true;
        raise(ArrayError::noHandle, status);
        return false;
    }

    // --- Shape ---------------------------------------------------------------------------------

    uint32_t channelCount() const
    {
        if constexpr (kOneD)
            return static_cast<uint32_t>(m_orientation == kOneChannel ? length() != 0 : length());
        else
            return static_cast<uint32_t>(rows());
    }
    bool acceptsChannel(uint32_t channel) const
    {
        if constexpr (kOneD)
            return channel == 0 || (m_orientation != kOneChannel && channel < length());
        else
            return channel < rows();
    }
    void checkChannel(uint32_t channel, zuerr::Status& status) const
    {
        if (!acceptsChannel(channel)) raise(ArrayError::channelRejected, status);
    }
    // Samples per channel; a line array holds one sample of each of its channels.
    uint64_t sampleCount() const
    {
        if constexpr (kLines)
            return (kOneD ? length() : columns()) > 0 ? 1 : 0;
        else if constexpr (kOneD)
            return static_cast<uint32_t>(m_orientation == kOneChannel ? length() : length() != 0);
        else
            return static_cast<uint32_t>(columns());
    }
    uint64_t lineCount() const
    {
        if constexpr (kOneD)
            return static_cast<uint32_t>(m_orientation == kOneChannel ? length() : length() != 0);
        else
            return static_cast<uint32_t>(columns());
    }
    Element* elements(uint32_t channel, zuerr::Status& status)
    {
        if (!haveHandle(status)) return nullptr;
        if (channel != 0) {
            raise(ArrayError::dataChannelRejected, status);
            return nullptr;
        }
        return reinterpret_cast<Element*>(block() + kOffset);
    }

    // --- Sizing --------------------------------------------------------------------------------

    // False after a refusal, which leaves the array empty.
    bool grow(int32_t dimensions, int64_t elementCount, zuerr::Status& status)
    {
        if (host::NumericArrayResize(kTypeCode, dimensions, &m_hArray, elementCount * kValues) == 0) {
            return true;
        }
        raise(ArrayError::hostRefused, status);
        for (int32_t i = 0; i < dimensions; ++i) setDimension(static_cast<size_t>(i), 0);
        return false;
    }

    void size1D(uint32_t numChannels, uint64_t sizePerChannel, zuerr::Status& status)
    {
        if (!haveHandle(status)) return;
        if (numChannels == 0) sizePerChannel = 0;
        if ((m_orientation == kOneChannel && numChannels > 1) || (m_orientation != kOneChannel && sizePerChannel > 1)) {
            return raise(ArrayError::countRule, status);
        }
        // One factor is at most 1, so the product is the larger of the two.
        const uint64_t total = uint64_t{numChannels} * sizePerChannel;
        if (sizePerChannel > kLargestCount || numChannels > kLargestCount || total > kLargestTotal) {
            return raise(ArrayError::countOverflow, status);
        }
        const auto count = static_cast<int64_t>(total);
        if (count > length() && !grow(1, count, status)) return;
        setDimension(0, count);
    }

    void size2D(uint32_t numChannels, uint64_t sizePerChannel, zuerr::Status& status)
    {
        if (!haveHandle(status)) return;
        if (numChannels == 0)
            sizePerChannel = 0;
        else if (sizePerChannel > kLargestCount || numChannels > kLargestCount) {
            return raise(ArrayError::countOverflow, status);
        }
        const uint64_t product = uint64_t{numChannels} * sizePerChannel;
        if (product > kLargestTotal) return raise(ArrayError::productOverflow, status);
        const auto newRows = static_cast<int64_t>(numChannels);
        const auto newColumns = static_cast<int64_t>(sizePerChannel);
        if ((newColumns > columns() || newRows != rows()) && !grow(2, static_cast<int64_t>(product), status)) return;
        setDimension(0, newRows);
        setDimension(1, newColumns);
    }

    void size(uint32_t numChannels, uint64_t sizePerChannel, zuerr::Status& status)
    {
        if constexpr (kOneD)
            size1D(numChannels, sizePerChannel, status);
        else
            size2D(numChannels, sizePerChannel, status);
    }

    // --- Operations, reached through the table with a status that holds no error ---------------

    uint32_t getNumChannels(zuerr::Status& status) { return haveHandle(status) ? channelCount() : 0; }

    uint64_t getNumSamples(uint32_t channel, zuerr::Status& status)
    {
        if (!haveHandle(status)) return 0;
        checkChannel(channel, status);
        return sampleCount();
    }

    uint64_t getNumLines(uint32_t channel, zuerr::Status& status) requires kLines
    {
        if (!haveHandle(status)) return 0;
        checkChannel(channel, status);
        return lineCount();
    }

    const Element* getConstData(uint32_t channel, zuerr::Status& status) { return elements(channel, status); }

    Element* getData(uint32_t channel, zuerr::Status& status)
    {
        if constexpr (kReadOnly) {
            raise(ArrayError::readOnly, status);
            return nullptr;
        } else {
            return elements(channel, status);
        }
    }

    void resize(uint32_t numChannels, uint64_t sizePerChannel, zuerr::Status& status) requires(!kLines)
    {
        if constexpr (kReadOnly)
            raise(ArrayError::readOnly, status);
        else
            size(numChannels, sizePerChannel, status);
    }

    // Every channel takes the first line count; a line array holds one sample per channel.
    void resize(const zuferry_LineCounts* linesPerChannel, uint64_t sizePerChannel,
                zuerr::Status& status) requires kLines
    {
        if constexpr (kReadOnly) {
            raise(ArrayError::readOnly, status);
        } else {
            if (linesPerChannel == nullptr) return raise(ArrayError::noLineCounts, status);
            const auto numChannels = static_cast<uint32_t>(linesPerChannel->size);
            if (numChannels == 0) return size(0, 0, status);
            if (sizePerChannel > 1) return raise(ArrayError::moreThanOneSample, status);
            if (sizePerChannel == 1 && linesPerChannel->data == nullptr) {
                return raise(ArrayError::noLineCounts, status);
            }
            size(numChannels, sizePerChannel == 1 ? linesPerChannel->data[0] : 0, status);
        }
    }

    uint64_t getCommonNumLines(zuerr::Status& status) requires kLines
    {
        if (!haveHandle(status)) return interfaces::kLineCountNotFixed;
        if (m_lines.fixedNumLines != 0) return m_lines.numLines;
        if (m_lines.lineLayout != kCommonLineCount) return interfaces::kLineCountNotFixed;
        return channelCount() == 0 ? 0 : getNumLines(0, status);
    }

    uint64_t getChannelNumLines(uint32_t channel, zuerr::Status& status) requires kLines
    {
        if (!haveHandle(status)) return interfaces::kLineCountNotFixed;
        if (m_lines.lineLayout != kLineCountPerChannel) return interfaces::kLineCountNotFixed;
        return getNumLines(channel, status);
    }

    // Arrays carry no waveform attributes.
    zuferry_IWfmAttributeAccessor* getAttributeAccessor() { return nullptr; }

    Interface m_interface;
    host::UHandle m_hArray;
    [[no_unique_address]] std::conditional_t<kOneD, uint32_t, NoMember> m_orientation{};
    [[no_unique_address]] std::conditional_t<kLines, LineState, NoMember> m_lines{};
};

} // namespace zuferry::ot
