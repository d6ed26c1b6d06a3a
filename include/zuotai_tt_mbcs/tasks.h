#ifndef ZUOTAI_TT_MBCS_TASKS_H
#define ZUOTAI_TT_MBCS_TASKS_H

#include "zuotai_tt_mbcs/export.h"
#include "zuotai_tt_mbcs/hostTypes.h"

#include <stdint.h>

/* The life of a task. A task value is the address of the library's task object, as the exports
   hand it out; a refnum is the host's object under which a task is registered as a host session.
   Every export returns a status code: 0 success, negative an error, positive a warning. The last
   argument `errorInfo`, where there is one, receives the extended error text of a failed call (a
   null handle receives nothing). An export on a task value the library does not hold returns
   -200088; the destroy, control and abort exports hand such a task to the sibling library. */

/* Releases the task pool, the plug-in manager, the storage and sibling libraries and the hold on
   this library. Call it only when nothing else runs in the library, and call nothing after it. */
KEX_EXPORT int32_t clearCaches(void);

/* ---- Events ---------------------------------------------------------------------------------- */

/* The host's session callbacks for user events of a task: 12580 every N samples acquired into the
   buffer, 12581 every N samples transferred from it (params[0] points to the u32 N), 12575 a
   hardware signal (params[0] points to the u32 signal), 12576 done (no parameter). An event is
   registered once per task; a missing parameter gives -52005. The extended error text goes into
   the handle variable that errorInfo points to. */
KEX_EXPORT int32_t KexRegisterEvent(uint64_t task, int32_t event, int32_t nParams, void* const* params,
                                    OtString* errorInfo);
/* Removes the first registration of the event; -223807 when there is none. */
KEX_EXPORT int32_t KexUnregisterEvent(uint64_t task, int32_t event);
/* Returns 0 and does nothing. */
KEX_EXPORT int32_t KexGetTaskID(void);

/* ---- Creation -------------------------------------------------------------------------------- */

/* A task, empty or as a copy of a saved task, with the channels of a channel list, registered
   under the refnum (0: none); autoCleanup lets the host destroy it with its refnum. The name is
   trimmed; an empty one is generated. 130 is 140. */
KEX_EXPORT int32_t KexCreateTask140(const uint32_t* applicationInstance, uintptr_t taskRefnum, OtString newTaskName,
                                    OtString taskToCopy, uint8_t autoCleanup, OtString channelList, OtString errorInfo);
KEX_EXPORT int32_t KexCreateTask130(const uint32_t* applicationInstance, uintptr_t taskRefnum, OtString newTaskName,
                                    OtString taskToCopy, uint8_t autoCleanup, OtString channelList, OtString errorInfo);
/* As 140 in the default context, without a host session: the new task's value goes to *taskValue
   (0 on failure; a null pointer gives -200604 and creates nothing). */
KEX_EXPORT int32_t KexCreateTask(OtString taskName, OtString taskToCopy, uint64_t* taskValue, OtString channels,
                                 OtString errorInfo);
/* As 140 for the host's default application. */
KEX_EXPORT int32_t KexCreateTask110(uintptr_t refObjPtr, OtString newTaskName, OtString taskToCopy, uint8_t autoCleanup,
                                    OtString channelList, OtString errorInfo);
/* As 110, in the context of the remote target (empty: the local one). */
KEX_EXPORT int32_t KexCreateTask120(uintptr_t refObjPtr, OtString newTaskName, OtString taskToCopy, uint8_t autoCleanup,
                                    OtString channelList, OtString remoteTarget, OtString errorInfo);

/* A dummy task, made as KexCreateTask140 makes a task; what a dummy does is the driver's. These
   two calls never appear in the call log. */
KEX_EXPORT int32_t KexCreateDummyTask(const uint32_t* applicationInstance, uintptr_t taskRefnum, OtString newTaskName,
                                      OtString taskToCopy, uint8_t autoCleanup, OtString channelList,
                                      OtString errorInfo);
/* A dummy task in the context of a remote target (empty: the local one). */
KEX_EXPORT int32_t KexCreateRemoteDummyTask(uintptr_t taskRefnum, OtString newTaskName, OtString taskToCopy,
                                            uint8_t autoCleanup, OtString channelList, OtString remoteTarget,
                                            OtString errorInfo);
/* An assistant task, without channels, in the context of a remote target (empty: the local one).
   A warning also fills errorInfo. */
KEX_EXPORT int32_t KexCreateAssistantTask(uintptr_t taskRefnum, OtString newTaskName, OtString taskToCopy,
                                          uint8_t autoCleanup, OtString remoteTarget, OtString errorInfo);

/* A task from configuration text as the saving calls write it, in the format given (0: INI),
   registered under the refnum. Text that makes no task still gives a task, and success: the first
   call on that task reports why. A warning also fills errorInfo. */
KEX_EXPORT int32_t KexCreateTaskFromString(uintptr_t taskRefnum, OtString newTaskName, uint32_t textFormat,
                                           OtString configurationText, uint8_t autoCleanup, OtString errorInfo);
/* The same for INI text, the name taken as a hint, the task destroyed with its refnum. */
KEX_EXPORT int32_t KexCreateTaskFromINI(uintptr_t taskRefnum, OtString taskNameHint, OtString configurationText);

/* A switch scan-list task made from the scan list. Its task value goes to deviceTaskID (null:
   not returned), 0 when the creation fails (left as it was when the library cannot start up);
   no host session. */
KEX_EXPORT int32_t KexCreateSwitchScanlist(OtString taskName, OtString scanList, uint64_t* deviceTaskID,
                                           OtString errorInfo);
/* The same, registered under the refnum (0: none) instead of returning the task value. */
KEX_EXPORT int32_t KexCreateSwitchScanlist110(uintptr_t taskRefnum, OtString taskName, OtString scanList,
                                              uint8_t autoCleanup, OtString errorInfo);

/* ---- Destruction and automatic sessions ------------------------------------------------------ */

/* Removes the task (also one whose creation failed) from the library; it ends once no running
   call holds it. The task is neither stopped nor aborted, and its host session stays. */
KEX_EXPORT int32_t KexDestroyTask(uint64_t task, OtString errorInfo);
/* Ends the host session of the refnum and removes its task; -224505 when the host holds no
   session for the refnum. */
KEX_EXPORT int32_t KexDestroyTask110(uintptr_t taskRefnum, OtString errorInfo);
/* The host's destroy callback of a task session: aborts the task, then removes it. */
KEX_EXPORT int32_t KexAutoDestroyTask(uint64_t task);
/* The host's create callback of a task session: a task with a generated name over the channel
   list (a saved task's name is also taken), its value in *sessionValue (0 when none was made).
   A blank list still makes a task, which reports -200429 at each use. Always returns 0. */
KEX_EXPORT int32_t KexAutoCreateSessionWithOTContext(OtString* channelList, uint64_t* sessionValue,
                                                     const uint32_t* applicationInstance);
/* The same for the host's default application. */
KEX_EXPORT int32_t KexAutoCreateTask(OtString* channelList, uint64_t* sessionValue);

/* ---- Watchdog timer tasks -------------------------------------------------------------------- */

/* A watchdog timer task for one device, registered under the refnum (0: none); autoCleanup lets
   the host destroy it with its refnum. The name and the device are trimmed; an empty name is
   generated. A failure leaves no task behind. */
KEX_EXPORT int32_t KexCreateWatchdogTimerTask(uintptr_t taskRefnum, OtString taskName, OtString device,
                                              uint8_t autoCleanup, OtString errorInfo);
/* The same, then the timeout (in the driver's unit) and the digital-output expiration states,
   as KexCfgWatchdogDOExpirStates takes them. When the configuration fails, the new task is
   destroyed again and its refnum released. */
KEX_EXPORT int32_t KexCreateWatchdogTimerTask1620(uintptr_t taskRefnum, OtString taskName, OtString device,
                                                  int32_t autoCleanup, double timeout,
                                                  const OtStringArray* doExpirChans, const OtArray* doExpirStates,
                                                  OtString errorInfo);

/* Resets the timer (action 0) or clears an expiration (action 1). 1620 does nothing but clear an
   expiration after an incoming error. */
KEX_EXPORT int32_t KexWatchdogControl(uint64_t task, int32_t watchdogAction, OtString errorInfo);
KEX_EXPORT int32_t KexWatchdogControl1620(uint64_t task, int32_t watchdogAction, int32_t incomingStatus,
                                          OtString errorInfo);

/* The states that outputs take when the timer expires. Entry i of the arrays belongs to the lines
   named by text i (a list, with ranges such as "port0/line0:3"); every array has one entry per
   text. The arrays are passed as pointers to their handles: a null handle is an empty array, a
   null pointer an error. Analog outputs take a value as well as a state. */
KEX_EXPORT int32_t KexCfgWatchdogAOExpirStates(uint64_t task, const OtStringArray* aoExpirChans,
                                               const OtArray* aoExpirValues, const OtArray* aoExpirStates,
                                               OtString errorInfo);
KEX_EXPORT int32_t KexCfgWatchdogCOExpirStates(uint64_t task, const OtStringArray* coExpirChans,
                                               const OtArray* coExpirStates, OtString errorInfo);
KEX_EXPORT int32_t KexCfgWatchdogDOExpirStates(uint64_t task, const OtStringArray* doExpirChans,
                                               const OtArray* doExpirStates, OtString errorInfo);

/* ---- Control and abort ----------------------------------------------------------------------- */

/* Runs a control action: 0 start, 1 stop, 2 verify, 3 commit, 4 reserve, 5 unreserve; other
   values go to the driver unchanged, except 6, which gives -50150 here (abort with KexAbort).
   The extended error text is also written for the warning 200052. */
KEX_EXPORT int32_t KexControl(uint64_t task, uint32_t controlMode, OtString errorInfo);
/* As KexControl, where 6 aborts. After an incoming error only the stops (1, 5, 7) and the abort
   run; any other action returns 0 untouched. */
KEX_EXPORT int32_t KexControl1620(uint64_t task, uint32_t controlMode, int32_t incomingStatus, OtString errorInfo);
/* Aborts the task without waiting for a call that blocks on it. controlMode is only logged. */
KEX_EXPORT int32_t KexAbort(uint64_t task, uint32_t controlMode, OtString errorInfo);

/* The procedure that the host calls when its user aborts a program while a blocking call runs:
   aborts the task without waiting for it. */
KEX_EXPORT int32_t KexAbortTaskFromOTAbortButton(uint64_t task);

/* ---- Waits ----------------------------------------------------------------------------------- */

/* Waits until the task is done or the timeout (seconds; -1 forever) passes. */
KEX_EXPORT int32_t KexWaitUntilDone(uint64_t task, double timeoutInSec, OtString errorInfo);

/* Whether the task is done (1) or still runs (0). A negative incomingStatus (an error earlier in
   the program) gives 1 without asking the task. isDoneValue may be null. */
KEX_EXPORT int32_t KexIsTaskDone(uint64_t task, int32_t incomingStatus, uint8_t* isDoneValue, OtString errorInfo);

/* Waits for the task's next sample clock; isLateValue (may be null) receives 1 when the program
   was late for it. */
KEX_EXPORT int32_t KexWaitForNextSampleClock(uint64_t task, double timeoutInSec, uint8_t* isLateValue,
                                             OtString errorInfo);

/* Waits until the time of the event (12490 reference trigger, 12491 start trigger, 14641 arm start
   trigger, 16130 first sample) is known, and writes it to timestamp (may be null; zero when the
   wait was not made). The host's abort button ends the wait. */
KEX_EXPORT int32_t KexWaitForValidTimestamp(uint64_t task, int32_t timestampEvent, double timeout,
                                            OtAbsoluteTime* timestamp, OtString errorInfo);

/* ---- Software triggers ----------------------------------------------------------------------- */

/* Fires a software trigger of the running task (12491 start, 12490 reference, 12488 advance, ...;
   the driver decides which it accepts). */
KEX_EXPORT int32_t KexSendSoftwareTrigger(uint64_t task, int32_t softwareTrigger, OtString errorInfo);
/* The same, with a context text that the driver receives with the trigger (blanks and line breaks
   at both ends are dropped). */
KEX_EXPORT int32_t KexSendSoftwareTriggerWithContext(uint64_t task, int32_t softwareTrigger, OtString triggerContext,
                                                     OtString errorInfo);

/* ---- Sample timing --------------------------------------------------------------------------- */

/* Times the samples by a sample clock from the source terminal (empty: the device's own) at the
   rate (samples per second per channel), on the active edge, in the sample mode; a finite mode
   acquires or generates samplesPerChannel samples. */
KEX_EXPORT int32_t KexCfgSampClkTiming(uint64_t task, OtString source, double rate, int32_t activeEdge,
                                       int32_t sampleMode, uint64_t samplesPerChannel, OtString errorInfo);
/* The same with pipelined transfers, on devices that offer them. */
KEX_EXPORT int32_t KexCfgPipelinedSampClkTiming(uint64_t task, OtString source, double rate, int32_t activeEdge,
                                                int32_t sampleMode, uint64_t samplesPerChannel, OtString errorInfo);
/* Times the samples by handshaking with the device at the other end. */
KEX_EXPORT int32_t KexCfgHandshakingTiming(uint64_t task, int32_t sampleMode, uint64_t samplesPerChannel,
                                           OtString errorInfo);
/* Times the samples by the measurement or generation itself (counters), without a sample clock. */
KEX_EXPORT int32_t KexCfgImplicitTiming(uint64_t task, int32_t sampleMode, uint64_t samplesPerChannel,
                                        OtString errorInfo);
/* Takes a sample whenever one of the lines changes: the lists name the lines watched for rising
   and for falling edges, separated by commas, with ranges such as "Dev1/port0/line0:3". */
KEX_EXPORT int32_t KexCfgChangeDetectionTiming(uint64_t task, OtString risingEdgeChan, OtString fallingEdgeChan,
                                               int32_t sampleMode, uint64_t samplesPerChannel, OtString errorInfo);
/* Burst handshaking with a sample clock imported from the source terminal, paused while the
   pause condition holds. */
KEX_EXPORT int32_t KexCfgBurstHandshakingTimingImportClock(uint64_t task, int32_t sampleMode,
                                                           uint64_t samplesPerChannel, double rate, OtString source,
                                                           int32_t activeEdge, int32_t pauseWhen,
                                                           int32_t readyForTransferEventActiveLevel,
                                                           OtString errorInfo);
/* Burst handshaking with the task's own sample clock exported to the output terminals (a list
   separated by commas). */
KEX_EXPORT int32_t KexCfgBurstHandshakingTimingExportClock(
    uint64_t task, int32_t sampleMode, uint64_t samplesPerChannel, double rate, OtString sampleClockOutputTerm,
    int32_t sampleClockPulsePolarity, int32_t pauseWhen, int32_t readyForTransferEventActiveLevel, OtString errorInfo);
/* A sample clock that matches the waveform: its rate is 1/dt and, in a finite mode, its samples
   per channel the waveform's sample count. A dt that is not positive gives -200327, a null
   waveform -52005. */
KEX_EXPORT int32_t KexTimingUseWDT(uint64_t task, int32_t acquisitionMode, OtWaveform* hWaveform, OtString errorInfo);

/* ---- Start and reference triggers ------------------------------------------------------------ */

/* Edges, slopes, levels, conditions, pretrigger sample counts and timescales go to the driver as
   given. A reference trigger's pretrigger samples are the samples kept before it fires. */

/* The task starts as soon as it is started, without waiting for a trigger. */
KEX_EXPORT int32_t KexDisableStartTrig(uint64_t task, OtString errorInfo);
/* The task keeps no reference trigger. */
KEX_EXPORT int32_t KexDisableRefTrig(uint64_t task, OtString errorInfo);

/* Starts on an edge of one digital terminal (a source naming more than one: -200098). */
KEX_EXPORT int32_t KexCfgDigEdgeStartTrig(uint64_t task, OtString triggerSource, int32_t triggerEdge,
                                          OtString errorInfo);
/* The reference point at an edge of one digital terminal (more than one: -200098). */
KEX_EXPORT int32_t KexCfgDigEdgeRefTrig(uint64_t task, OtString triggerSource, int32_t triggerEdge,
                                        uint32_t pretriggerSamples, OtString errorInfo);

/* Starts when the analog source crosses the level with the slope. */
KEX_EXPORT int32_t KexCfgAnlgEdgeStartTrig(uint64_t task, OtString triggerSource, int32_t triggerSlope,
                                           double triggerLevel, OtString errorInfo);
/* The reference point where the analog source crosses the level with the slope. */
KEX_EXPORT int32_t KexCfgAnlgEdgeRefTrig(uint64_t task, OtString triggerSource, int32_t triggerSlope,
                                         double triggerLevel, uint32_t pretriggerSamples, OtString errorInfo);

/* Starts when the analog source enters or leaves the window between bottom and top. */
KEX_EXPORT int32_t KexCfgAnlgWindowStartTrig(uint64_t task, OtString triggerSource, int32_t triggerWhen,
                                             double windowTop, double windowBottom, OtString errorInfo);
/* The reference point where the analog source enters or leaves the window. */
KEX_EXPORT int32_t KexCfgAnlgWindowRefTrig(uint64_t task, OtString triggerSource, int32_t triggerWhen, double windowTop,
                                           double windowBottom, uint32_t pretriggerSamples, OtString errorInfo);

/* Starts on analog edges of several sources, one source per element of the text array, with the
   slopes and levels of the two arrays (null arrays are empty; a null array reference: -52005). */
KEX_EXPORT int32_t KexCfgAnlgMultiEdgeStartTrig(uint64_t task, const OtStringArray* triggerSources,
                                                OtArray triggerSlopeArray, OtArray triggerLevelArray,
                                                OtString errorInfo);
/* The reference point on analog edges of several sources, as for the start trigger. */
KEX_EXPORT int32_t KexCfgAnlgMultiEdgeRefTrig(uint64_t task, const OtStringArray* triggerSources,
                                              OtArray triggerSlopeArray, OtArray triggerLevelArray,
                                              uint32_t pretriggerSamples, OtString errorInfo);

/* Starts when the digital lines of the source list ("Dev1/port0/line0:3") match the pattern. */
KEX_EXPORT int32_t KexCfgDigPatternStartTrig(uint64_t task, OtString triggerSource, OtString triggerPattern,
                                             int32_t triggerWhen, OtString errorInfo);
/* The reference point where the digital lines of the source list match the pattern. */
KEX_EXPORT int32_t KexCfgDigPatternRefTrig(uint64_t task, OtString triggerSource, OtString triggerPattern,
                                           int32_t triggerWhen, uint32_t pretriggerSamples, OtString errorInfo);

/* Starts at the absolute time, read on the timescale (a null time: -200604). */
KEX_EXPORT int32_t KexCfgTimeStartTrig(uint64_t task, const OtAbsoluteTime* absoluteTime, int32_t timescale,
                                       OtString errorInfo);

/* ---- Buffers and state ----------------------------------------------------------------------- */

/* Sizes the task's input or output buffer, in samples per channel. */
KEX_EXPORT int32_t KexInputBufferConfig(uint64_t task, uint32_t bufferSize, OtString errorInfo);
KEX_EXPORT int32_t KexOutputBufferConfig(uint64_t task, uint32_t bufferSize, OtString errorInfo);

/* The task's state, the state of its attributes and its run-time state, as the driver numbers
   them. A null state gives -200604; for a task value the library does not hold, *state is left
   as it was. */
KEX_EXPORT int32_t KexGetTaskState(uint64_t task, int32_t* state);
KEX_EXPORT int32_t KexGetAttributeState(uint64_t task, int32_t* state);
KEX_EXPORT int32_t KexGetRuntimeState(uint64_t task, int32_t* state);

/* ---- Saving ---------------------------------------------------------------------------------- */

/* Saves the task into the persisted configuration under saveAs (trimmed), replacing a saved task
   of that name when overwriteMode is set; without author, editable and deletable by the user.
   saveGlobalChannels has no effect. The booleans are 32-bit, 0 false. */
KEX_EXPORT int32_t KexSaveTaskConfig(uint64_t task, OtString saveAs, int32_t saveGlobalChannels, int32_t overwriteMode,
                                     OtString errorInfo);
/* Saves one channel of the task (trimmed name) under saveAs, as KexSaveTaskConfig saves a task.
   saveAsLocalChannel has no effect. */
KEX_EXPORT int32_t KexSaveChannelConfig(uint64_t task, OtString channel, OtString saveAs, int32_t saveAsLocalChannel,
                                        int32_t overwriteMode, OtString errorInfo);
/* Saves the task under saveAs (trimmed) with every option: the author (as given), whether a saved
   task of that name is replaced, whether the user may edit or delete it, and whether it counts
   as saved by a program. */
KEX_EXPORT int32_t KexSaveTask(uint64_t task, OtString saveAs, OtString author, int32_t overwriteMode,
                               int32_t allowInteractiveEditing, int32_t allowInteractiveDeletion,
                               int32_t isSavedFromAPI, OtString errorInfo);
/* Saves one channel of the task with every option of KexSaveTask. */
KEX_EXPORT int32_t KexSaveChannel(uint64_t task, OtString channel, OtString saveAs, OtString author,
                                  int32_t overwriteMode, int32_t allowInteractiveEditing,
                                  int32_t allowInteractiveDeletion, int32_t isSavedFromAPI, OtString errorInfo);
/* Writes the task's configuration text into `configuration`, as the driver forms it for the
   application's storage location, the text (trimmed) and textFormat (0: INI text). A failed
   call leaves `configuration` as it was. A null applicationInstance stands for application 0. */
KEX_EXPORT int32_t KexSaveTaskToString(const uint32_t* applicationInstance, uint64_t task, OtString text,
                                       uint32_t textFormat, OtString configuration, OtString errorInfo);
/* KexSaveTaskToString with textFormat 0. */
KEX_EXPORT int32_t KexSaveTaskToIniString(const uint32_t* applicationInstance, uint64_t task, OtString text,
                                          OtString configuration, OtString errorInfo);
/* Whether the storage holds the BLOb of the persisted channel of that name (trimmed): *present
   becomes 1 or 0 (nothing for a null pointer; 0 when the storage cannot be reached). */
KEX_EXPORT int32_t KexPersistedChannelBLObPresent(OtString channelName, uint32_t* present, OtString errorInfo);
/* The same for the task-assistant BLOb of the persisted task of that name. */
KEX_EXPORT int32_t KexPersistedTaskAssistantBLObPresent(OtString taskName, uint32_t* present, OtString errorInfo);

/* ---- File logging ---------------------------------------------------------------------------- */

/* Logs the task's data to the file: the logging mode, the group within the file (in the system
   code page, as it stands) and the file operation are the driver's values. */
KEX_EXPORT int32_t KexConfigureLogging(uint64_t task, OtString filePath, int32_t loggingMode, OtString groupName,
                                       int32_t operation, OtString errorInfo);

/* Continues the log in a new file, at the path given, or named by the driver. */
KEX_EXPORT int32_t KexStartNewFile1620(uint64_t task, OtString filePath, OtString errorInfo);
KEX_EXPORT int32_t KexStartNewFile(uint64_t task, OtString errorInfo);

#endif
