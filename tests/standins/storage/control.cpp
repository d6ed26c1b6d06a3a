// What a test uses to fill the model, steer failures and read back calls and open handles.

#include "model.h"
#include "storageStandin.h"

#include <algorithm>
#include <cstring>

using namespace standin;

namespace {

std::string textOf(const char* text)
{
    return text != nullptr ? text : "";
}

} // namespace

STANDIN_EXPORT void StandinStorage_reset()
{
    Locked model;
    model->reset();
}

STANDIN_EXPORT void StandinStorage_addDevice(const char* url, const char* name, const char* className,
                                             int32_t debugFlag)
{
    Locked model;
    auto configuration = model->configuration(textOf(url));
    model->deviceClass(*configuration, textOf(className));
    configuration->devices.push_back({textOf(name), textOf(className), debugFlag, model->newObjectId(textOf(name))});
}

STANDIN_EXPORT void StandinStorage_addClass(const char* url, const char* className, const char* pluginName,
                                            int32_t timingSourceKind)
{
    Locked model;
    DeviceClass& known = model->deviceClass(*model->configuration(textOf(url)), textOf(className));
    known.plugin = textOf(pluginName);
    known.timingSourceKind = timingSourceKind;
}

STANDIN_EXPORT void StandinStorage_addTask(const char* url, const char* name, const char* commaChannels)
{
    Locked model;
    model->configuration(textOf(url))
        ->tasks.push_back({textOf(name), splitList(textOf(commaChannels), ','), model->newObjectId(textOf(name))});
}

STANDIN_EXPORT void StandinStorage_addChannel(const char* url, const char* taskName, const char* channelName,
                                              const char* deviceName)
{
    Locked model;
    model->configuration(textOf(url))
        ->channels.push_back(
            {textOf(taskName), textOf(channelName), textOf(deviceName), model->newObjectId(textOf(channelName))});
}

STANDIN_EXPORT void StandinStorage_setSecondaryUrl(const char* url, const char* secondary)
{
    Locked model;
    model->configuration(textOf(url))->secondaryUrl = textOf(secondary);
}

STANDIN_EXPORT void StandinStorage_addTaskAssistantBlob(const char* name)
{
    Locked model;
    model->taskAssistantBlobs.insert(textOf(name));
}

STANDIN_EXPORT void StandinStorage_addChannelBlob(const char* name)
{
    Locked model;
    model->channelBlobs.insert(textOf(name));
}

STANDIN_EXPORT void StandinStorage_fail(const char* entry, int32_t code)
{
    Locked model;
    model->setFailure(textOf(entry), code);
}

STANDIN_EXPORT void StandinStorage_setAppendForm(int32_t form)
{
    Locked model;
    model->appendForm = form;
}

STANDIN_EXPORT int32_t StandinStorage_callCount()
{
    Locked model;
    return static_cast<int32_t>(model->calls().size());
}

STANDIN_EXPORT int32_t StandinStorage_call(int32_t index, char* buffer, int32_t size)
{
    Locked model;
    if (index < 0 || static_cast<std::size_t>(index) >= model->calls().size()) return -1;
    const std::string& line = model->calls()[static_cast<std::size_t>(index)];
    if (buffer != nullptr && size > 0) {
        const std::size_t copied = std::min(line.size(), static_cast<std::size_t>(size) - 1);
        std::memcpy(buffer, line.data(), copied);
        buffer[copied] = '\0';
    }
    return static_cast<int32_t>(line.size());
}

STANDIN_EXPORT int32_t StandinStorage_openSessions()
{
    Locked model;
    return model->openCount(HandleKind::session);
}

STANDIN_EXPORT int32_t StandinStorage_openReads()
{
    Locked model;
    return model->openCount(HandleKind::read);
}

STANDIN_EXPORT int32_t StandinStorage_openSpecReads()
{
    Locked model;
    return model->openCount(HandleKind::specRead);
}

STANDIN_EXPORT int32_t StandinStorage_badGiveBacks()
{
    Locked model;
    return model->badGiveBacks();
}

STANDIN_EXPORT int32_t StandinStorage_openSpecifications()
{
    Locked model;
    return model->openCount(HandleKind::channelSpec) + model->openCount(HandleKind::taskSpec);
}
