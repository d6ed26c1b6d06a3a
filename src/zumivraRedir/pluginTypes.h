#pragma once
// The types that cross into a driver plug-in, under the short names of the entry list.

#include "zuerr/Status.h"
#include "zuferry/interfaces/buffers.h"
#include "zuferry/interfaces/events.h"
#include "zuferry/interfaces/strings.h"
#include "zuferry/interfaces/waveform.h"

#include <cstdint>
#include <string>

// Opaque handles that a plug-in hands out; this library only passes their addresses back.
struct zumivraPlugin_Context_undefined;
struct zumivraPlugin_Task_undefined;
struct zumivraPlugin_TimingSource_undefined;

namespace zumivraRedir {

using PContext = zumivraPlugin_Context_undefined*;
using PTask = zumivraPlugin_Task_undefined*;
using PTimingSource = zumivraPlugin_TimingSource_undefined*;
using PStatus = zuerr::StatusFields*;

using Text = const char*; // NUL-terminated UTF-8
using Flag = uint8_t;     // a boolean, 0 or 1
using Names = const zuferry_StringList*;
using ViewF64 = const zuferry_ArrayViewF64*;
using ViewI32 = const zuferry_ArrayViewI32*;
using ViewU32 = const zuferry_ArrayViewU32*;
using AdderText = zuferry_IItemAdderString*;
using AdderF64 = zuferry_IItemAdderF64*;
using AdderI32 = zuferry_IItemAdderI32*;
using AdderU32 = zuferry_IItemAdderU32*;
using TextSink = zuferry_IString*;
using TimeIn = const zuferry::AbsoluteTime*;
using TimeOut = zuferry::AbsoluteTime*;
using Layout = zuferry_BufferLayout;
using Event = zuferry_IEvent*;
using DutyFreq = zuferry_DutyCycleAndFrequencyF64;
using HighLowTimes = zuferry_HighAndLowTimesF64;
using HighLowTicks = zuferry_HighAndLowTicksU32;

// A task operation takes its texts as UTF-8 strings and hands the entry their characters; every
// other argument passes as it is.
template <class T> struct TaskArgument {
    using Type = T;
};
template <> struct TaskArgument<Text> {
    using Type = const std::string&;
};
template <class T> using TaskArg = typename TaskArgument<T>::Type;

template <class T> T entryArg(T value)
{
    return value;
}
inline Text entryArg(const std::string& text)
{
    return text.c_str();
}

} // namespace zumivraRedir
