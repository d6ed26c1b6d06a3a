#pragma once
// What the stand-in storage library zumivraStorage.dll lets a test see and steer. A test reaches
// these plain C exports through GetModuleHandleA("zumivraStorage.dll") and GetProcAddress; all of
// them may be called from any thread.
//
// Model. Each URL has a configuration of its own (made empty on first use): devices {name, class
// name, debug flag}, device classes {name, plug-in name (attribute 12696), timing-source kind
// (attribute 10696)}, saved tasks {name, channel names in order}, saved channels {task name, or ""
// for a global channel; channel name; device name} and a secondary URL. Names match exactly, case
// included. Every object gets a 16-byte identifier of its own; a class's identifier depends on its
// name only, so it is the same in every configuration. Device names live in namespace 14798, and
// getConfiguredDevices (class 14798) lists the devices in the order they were added. Saved tasks
// and saved channels are the objects of storage classes 14796 and 14795.
//
// Configuration text (getSessionFromConfigString): one statement per line, words separated by
// blanks, blank lines and lines starting with '#' ignored:
//     task <name>               a saved task; the channels that follow are its own
//     channel <name> <device>   a saved channel of the last task (global before any task)
// Any other line makes the call fail with kStandinStorageBadConfigText. The text is read up to its
// NUL; the length argument is only recorded.
//
// Handles of sessions, read operations, specification reads and specifications come from one
// counter, so a handle of one kind is never valid as another. Giving back handle 0 does nothing
// (the call is still recorded); giving back an unknown handle fails with kStandinStorageBadHandle
// and is counted (StandinStorage_badGiveBacks, until the next reset).
// The stand-in is strict about order: a session with an open read operation or specification
// read, and a specification read with a live specification, refuse to go (kStandinStorageBusy)
// and stay open. Every entry does nothing but record itself when the status holds an error on
// entry, and writes an error only into a status that holds none.
//
// Lists (the identifiers of appendObjectsForStorageClass and getConfiguredDevices, the channel
// names of ChannelTaskSpecification_getChannelDataList) are handed over by reserveMore and one
// addItem per item, unless StandinStorage_setAppendForm asks for another form. The values adder
// of getChannelDataList gets no item, whatever their width; only the form kStandinAppendNullValues
// hands it a null array.
//
// Call log: one line per call of a called entry, "<entry>(<arguments>)" with the entry name
// without the prefix; texts quoted (\" \\ \n escaped; null unquoted), handles and numbers in
// decimal, identifiers as <name of the object or class>, <0> for zero bytes, <?> when unknown.
// Sinks, adders and out-parameters are not shown.
//
// The library that lacks an entry, in the folder storage-lacking, exports everything but
// zumivraStorage_getStorageClassFromClass. A test loads it by its path first; a load by the bare
// name then finds that module instead of searching.

#include <cstdint>

// The stand-in's own error codes, besides the storage's -201233 (no such object) and -201266
// (no such property or attribute).
inline constexpr int32_t kStandinStorageBadHandle = -201901;
inline constexpr int32_t kStandinStorageBusy = -201902;
inline constexpr int32_t kStandinStorageBadConfigText = -201903;
inline constexpr int32_t kStandinStorageBadArgument = -201904;

inline constexpr int32_t kStandinDebugFlagAbsent = -1;

// How the entries that fill lists hand their items over.
inline constexpr int32_t kStandinAppendEach = 0;       // reserveMore, then addItem per item
inline constexpr int32_t kStandinAppendArray = 1;      // one addItems with an array of them all
inline constexpr int32_t kStandinAppendNullArray = 2;  // a storage at fault: addItems(null, count)
inline constexpr int32_t kStandinAppendNullValues = 3; // each name, then the values as addItems(null, count)

extern "C" {
// Forgets every configuration, handle, failure, append form, blob and recorded call.
using StandinStorageResetFn = void (*)();
// debugFlag: kStandinDebugFlagAbsent (reading property 12704 fails with -201266), 0 or 1.
using StandinStorageAddDeviceFn = void (*)(const char* url, const char* name, const char* className, int32_t debugFlag);
using StandinStorageAddClassFn = void (*)(const char* url, const char* className, const char* pluginName,
                                          int32_t timingSourceKind);
// commaChannels: the task's channel names in order, separated by commas.
using StandinStorageAddTaskFn = void (*)(const char* url, const char* name, const char* commaChannels);
using StandinStorageAddChannelFn = void (*)(const char* url, const char* taskName, const char* channelName,
                                            const char* deviceName);
using StandinStorageSetSecondaryUrlFn = void (*)(const char* url, const char* secondary);
// Names for which persistedTaskAssistantBlobPresent and persistedChannelBlobPresent answer true.
using StandinStorageAddBlobFn = void (*)(const char* name);
// Every later call of the entry (name without the prefix) reports the code: an error instead of
// its work, a warning after it. Code 0 ends that.
using StandinStorageFailFn = void (*)(const char* entry, int32_t code);
// One of kStandinAppend*, until the next call or reset.
using StandinStorageSetAppendFormFn = void (*)(int32_t form);
using StandinStorageCountFn = int32_t (*)();
// Copies recorded call `index` into the buffer (cut to fit, always ended); its full length, or -1
// when there is no such call.
using StandinStorageCallFn = int32_t (*)(int32_t index, char* buffer, int32_t size);
}
