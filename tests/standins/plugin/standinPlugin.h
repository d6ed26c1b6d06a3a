#pragma once
// A driver plug-in that records every call it receives.
//
// Variants, built into the build's shared/rawn folder, where the library finds plug-ins by name:
//   zumivraRec, zumivraRecB, zumivraDebug, zumivraPAL  all 325 entries, named <variant>_<entry>
//   zumivraBare  only createContext, destroyContext, createTask, createTaskFromString,
//                createWatchdogTimerTask, createSwitchScanlist, destroyTask, destroyTimingSource
//   zumivraNone  no entry at all
// Every variant exports the controls below under their plain names. Each loaded variant has its
// own record and settings: reach them with GetModuleHandleA("<variant>.dll") and GetProcAddress.
//
// Record: one line per entry call, `<entry>(<arg>,<arg>,...)`, the status argument left out:
//   handles          ctx1, task2, ts1: numbered per kind in creation order since the last reset;
//                    null for a null handle; ctx!@1a2b for an address that is no live handle of
//                    that kind (destroyed, foreign or of another kind)
//   texts            "raw bytes" (no escaping); null
//   integers, bytes  decimal by their own signedness and width; f64 as "%.17g"
//   string lists     ["a","b"], [] when empty, null for a null list (a null item shows null)
//   views            [1.5,2] / [1,-2]; null for a null view; [null:3] for a null data pointer
//                    with a count of 3
//   records by value BufferLayout {shape,reserved}; value pairs {first,second}
//   absolute times   {t1,t2,t3,t4} when handed in (time triggers, attribute sets); as an address
//                    when the entry is to fill it (attribute gets, waitForValidTimestamp)
//   write sources    the buffer a write reads, through its table: {channels x samples:elements},
//                    {2x3:1,2,3,4,5,6}; a line buffer {channels x samples x lines:bytes},
//                    {1x1x8:0,1,1,0,0,0,0,1}. Samples and lines are channel 0's; the elements are
//                    those that channel 0's pointer reaches (every channel's, but only its own in
//                    a layout of shape 2, a waveform per channel) in their types, pairs as
//                    {first,second}, the first 8 and then ",..." when there are more;
//                    {!-50003} when a request reports an error; by address (@1a2b) when it has
//                    no table; null
//   other pointers   @ and the address in lower-case hex (@1a2b), null: a read's buffer, adders,
//                    string interfaces, event objects, outputs, the scheduler action; @ alone
//                    while addresses are hidden (hideAddresses)
//
// Behaviour after a reset: every entry succeeds and returns 0 / null, except:
//   - createContext, createTask, createTaskFromString, createWatchdogTimerTask,
//     createSwitchScanlist and createTimingSource return a new handle; destroyContext,
//     destroyTask and destroyTimingSource free a live one (anything else is only recorded);
//   - the channel creators append their channelNameIn text, when it is not empty, through the
//     addItem of their first adder;
//   - getTaskAttributeStringVtr with attribute 8974 appends the names given to setDevices;
//   - registerEveryNSamplesEvent, registerDoneEvent and registerSignalEvent return 1, 2, 3, ...
//     (counted for the life of the process) or the value given to setResult; when the status
//     holds no error on return they add a reference to the event object and keep it under that
//     value; unregisterEvent releases the object kept last under its value, if any. Kept objects
//     outlive a reset, and their task's destroyTask unless releaseEventsWithTask is on;
//   - abortTask ends the blocks of every call of the same task (see block).
// Live handles also outlive a reset, which only restarts their numbering.
//
// Reports: a code is written into the caller's status as the merge rule allows (an error unless
// one stands, a warning only over 0), with {"standin_entry":"<entry>"} as its text when the
// status's allocator gives room.
//
// Controls (thread-safe; an unknown entry name is ignored):

#include <cstdint>

extern "C" {
// Forgets the record and every setting below; releases blocked calls.
__declspec(dllexport) void StandinPlugin_reset(void);
__declspec(dllexport) int32_t StandinPlugin_callCount(void);
// Line `index` of the record, valid until the next reset; null when out of range.
__declspec(dllexport) const char* StandinPlugin_call(int32_t index);
// Every later call of the entry reports the code (negative: error, positive: warning, 0: none).
// A create entry then still returns its handle, which the caller must give back.
__declspec(dllexport) void StandinPlugin_fail(const char* entry, int32_t code);
// The result of an entry that returns an integer (bool, counts, sizes, event handles, cookies).
// A Boolean result is the value's low 32 bits as a whole register, of which the caller must read
// the low byte alone: 0x100 is false, 0x102 true.
__declspec(dllexport) void StandinPlugin_setResult(const char* entry, int64_t value);
// The result of an entry that returns an f64.
__declspec(dllexport) void StandinPlugin_setResultF64(const char* entry, double value);
// Later calls of the entry copy these bytes (at most 16; 0 for none) through their first output
// pointer (a flag, count, absolute time or pair to be filled) when it is not null, before they
// report.
__declspec(dllexport) void StandinPlugin_setOutput(const char* entry, const void* bytes, uint32_t size);
// Later calls of the entry assign the text (null: none) through their string interface, when
// they have one, before they report. A creator with a second names adder (the rosette's) appends
// the text through that adder instead.
__declspec(dllexport) void StandinPlugin_setText(const char* entry, const char* text);
// Later calls of the entry append these texts through their first text adder, in one addItems,
// before they report (0 for none).
__declspec(dllexport) void StandinPlugin_setItems(const char* entry, const char* const* items, uint32_t count);
// Later calls of the entry append these numbers through their first number adder, in one
// addItems of the element type that the entry's name tells (F64Vtr, I32Vtr or U32Vtr; the others
// converted from the doubles), before they report (0 for none).
__declspec(dllexport) void StandinPlugin_setNumbers(const char* entry, const double* values, uint32_t count);
// Later lines record every pointer that they show by address as @ alone (on: non-zero), so that a
// test can write down the line of a call that hands over an adder or an interface.
__declspec(dllexport) void StandinPlugin_hideAddresses(int32_t on);
// Later calls of the read entry fill its buffer before they report: they resize it to `channels`
// of `samplesPerChannel` (a line buffer: each channel `linesPerChannel` lines), then write each
// channel's elements, element k of channel c holding c * 100 + k + 1 in its own type (an integer
// its low bytes, a pair that and 1000 more, a line buffer one byte per line of each sample). In a
// layout of shape 2 each channel is written through its own data pointer, otherwise all through
// channel 0's, one channel after another. A request that reports an error, or a null data
// pointer, ends the fill; the error stands in the caller's status.
__declspec(dllexport) void StandinPlugin_fillOnRead(const char* entry, uint32_t channels, uint64_t samplesPerChannel,
                                                    uint32_t linesPerChannel);
// Later calls of the read or write entry ask their line buffer (a read's before any fill, a
// write's source), through a status of the plug-in's own, for its common line count and for
// channel 0's; lastLineCounts gives the answers of the last such call (0 and 0 before any).
__declspec(dllexport) void StandinPlugin_askLineCounts(const char* entry);
__declspec(dllexport) void StandinPlugin_lastLineCounts(uint64_t* common, uint64_t* channel0);
// A create entry returns null (on: non-zero).
__declspec(dllexport) void StandinPlugin_nullHandle(const char* entry, int32_t on);
// The device names of attribute 8974, "Dev1,Dev2" (no trimming; null or "" for none).
__declspec(dllexport) void StandinPlugin_setDevices(const char* commaSeparated);
// Later calls of the entry wait, after they are recorded, until abortTask of the same task or
// unblock.
__declspec(dllexport) void StandinPlugin_block(const char* entry);
// 1 as soon as a call waits in a block, 0 when none did within the time.
__declspec(dllexport) int32_t StandinPlugin_waitUntilBlocked(uint32_t timeoutMs);
// Releases every waiting call and lifts every block.
__declspec(dllexport) void StandinPlugin_unblock(void);
__declspec(dllexport) int32_t StandinPlugin_liveContexts(void);
__declspec(dllexport) int32_t StandinPlugin_liveTasks(void);
__declspec(dllexport) int32_t StandinPlugin_liveTimingSources(void);
// Event objects kept by the registrations.
__declspec(dllexport) int32_t StandinPlugin_liveEvents(void);
// Gives-back of what was never handed out or is already back, for the life of the process: a
// destroy of a handle that is not live as its kind (null aside), an unregisterEvent of a value
// that keeps no object.
__declspec(dllexport) int32_t StandinPlugin_badReleases(void);
// Later destroyTask calls release the event objects kept for their task, as a plug-in that gives
// back a task's registrations with it (on: non-zero).
__declspec(dllexport) void StandinPlugin_releaseEventsWithTask(int32_t on);
// Fires every kept event object once from the calling thread, as its registration's kind (done
// with a status of 0, every N samples with 1 event of 10 samples, a signal with 1 event); how
// many fired, and in *failures (when not null) how many of them reported an error.
__declspec(dllexport) int32_t StandinPlugin_fireEvents(int32_t* failures);
}
