#include "zumivraRedir/NullTask.h"

#include <utility>

namespace zumivraRedir {

NullTask::NullTask(zuhtl::SharedPtr<IContext> context, const std::string& name, const zuerr::StatusFields& savedStatus,
                   zuerr::PlatformStatusAdapter&& record)
    : context_(std::move(context)), name_(name), savedStatus_(savedStatus), lock_(record)
{}

void NullTask::abortTask(zuerr::Status*) {}

void NullTask::exportSignal(uint32_t, Names, Names, zuerr::Status* status)
{
    report(status);
}

void NullTask::cfgWatchdogAOExpirStates(Names, ViewI32, ViewF64, zuerr::Status* status)
{
    report(status);
}

void NullTask::cfgWatchdogCOExpirStates(Names, ViewI32, zuerr::Status* status)
{
    report(status);
}

void NullTask::cfgWatchdogDOExpirStates(Names, ViewI32, zuerr::Status* status)
{
    report(status);
}

// Arguments are ignored, so they stay unnamed.
#define ZT_NULL_PARAMETERS(handle, ...) ZUDYNLIB_EXPAND(ZT_NULL_PARAMETER(__VA_ARGS__))
#define ZT_NULL_PARAMETER(type, ...)                                                                                   \
    __VA_OPT__(::zumivraRedir::TaskArg<type>, ZT_NULL_PARAMETER_AGAIN ZUDYNLIB_PARENS(__VA_ARGS__))
#define ZT_NULL_PARAMETER_AGAIN() ZT_NULL_PARAMETER

#define ZT_NULL_ANSWER(Name, name, Result, Params)                                                                     \
    Result NullTask::name(ZT_NULL_PARAMETERS Params zuerr::Status* status)                                             \
    {                                                                                                                  \
        report(status);                                                                                                \
        return Result();                                                                                               \
    }
#define ZT_NULL_Plain ZT_NULL_ANSWER
#define ZT_NULL_Attribute ZT_NULL_ANSWER
#define ZT_NULL_Creator ZT_NULL_ANSWER
#define ZT_NULL_Commit ZT_NULL_ANSWER
#define ZT_NULL_Own ZT_NULL_ANSWER
#define ZT_NULL_Abort(...)
#define ZT_NULL_Lifecycle(...)
#define ZT_NULL_TimingSourceOp(...)

#define ZT_NULL(Name, name, Result, Params, Family) ZT_NULL_##Family(Name, name, Result, Params)

ZUMIVRA_PLUGIN_ENTRIES(ZT_NULL)

} // namespace zumivraRedir
