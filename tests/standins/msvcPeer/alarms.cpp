// The host's alarms library otalarms: it takes every registration, answers no capability, keeps
// the timing sources handed over and drives the last one through its virtual table, as the host's
// timed loop does.

#define MSVC_PEER_BUILD
#include "msvcPeer.h"

namespace nZUOTTL100 {

// The host's timing-source interface as the host declares it: six operations, then the
// destructor, which the host never calls (release ends the object's life).
class iTimingSource {
public:
    virtual void release() = 0;
    virtual void attach(void* schedulerAction) = 0;
    virtual void commit() = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual void sendAction7() = 0;
    virtual ~iTimingSource() = default;
};

} // namespace nZUOTTL100

namespace {

using nZUOTTL100::iTimingSource;

constexpr int32_t kMostSources = 8;
constexpr int32_t kAlarmsOk = 0;
constexpr int32_t kAlarmsFull = -1;

uint32_t g_lastIdentifier = 0;
iTimingSource* g_sources[kMostSources] = {};
int32_t g_sourceCount = 0;

} // namespace

MSVC_PEER_EXPORT void RegisterTSrcExternal__VANTORIX_otalarms(const char*, uint32_t* identifier, uint32_t,
                                                              int32_t* status)
{
    *identifier = ++g_lastIdentifier;
    *status = kAlarmsOk;
}

MSVC_PEER_EXPORT void SetTSrcInfoExternal__VANTORIX_otalarms(uint32_t, iTimingSource* source, int32_t* status)
{
    if (g_sourceCount == kMostSources) {
        *status = kAlarmsFull;
        return;
    }
    g_sources[g_sourceCount++] = source;
    *status = kAlarmsOk;
}

MSVC_PEER_EXPORT uint32_t GetExtTSrcClientCapabilities_otalarms()
{
    return 0;
}

MSVC_PEER_EXPORT int32_t MsvcAlarms_sources()
{
    return g_sourceCount;
}

MSVC_PEER_EXPORT void MsvcAlarms_drive(int32_t operation, void* schedulerAction)
{
    if (g_sourceCount == 0) return;
    iTimingSource* source = g_sources[g_sourceCount - 1];
    switch (operation) {
    case kMsvcAlarmsRelease:
        --g_sourceCount;
        source->release();
        break;
    case kMsvcAlarmsAttach:
        source->attach(schedulerAction);
        break;
    case kMsvcAlarmsCommit:
        source->commit();
        break;
    case kMsvcAlarmsStart:
        source->start();
        break;
    case kMsvcAlarmsStop:
        source->stop();
        break;
    case kMsvcAlarmsSendAction7:
        source->sendAction7();
        break;
    default:
        break;
    }
}
