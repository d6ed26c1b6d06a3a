#pragma once
// Chooses, for a task about to be bound, the devices it will use and the plug-in that serves
// them. Every operation takes the caller's status last and does nothing (false) when it already
// holds an error. Texts are UTF-8; an empty plug-in name means no plug-in.

#include "zuerr/Status.h"
#include "zumivraRedir/deviceSet.h"

#include <cstdint>
#include <string>

namespace zumivraRedir {

class IPluginSelector {
public:
    virtual ~IPluginSelector() = default;

    // The one plug-in that serves all these devices of the storage location url.
    virtual void selectForDevices(const DeviceSet& deviceSet, const std::string& url, std::string& pluginName,
                                  zuerr::Status& status) = 0;
    // The text names a saved task (true) or is a list of channels (false).
    virtual bool selectForTaskOrChannels(const std::string& text, const std::string& url, std::string& pluginName,
                                         DeviceSet& deviceSet, zuerr::Status& status) = 0;
    // The devices of a saved task to copy together with those of a list of channels.
    virtual void selectForTaskToCopyAndChannels(const std::string& taskToCopy, const std::string& channelList,
                                                const std::string& url, std::string& pluginName, DeviceSet& deviceSet,
                                                zuerr::Status& status) = 0;
    // The devices of the one task of a configuration text, served by the local configuration's
    // plug-ins. configLength, despite its name, is the caller's text format (0 for INI), handed to
    // the storage as it is; the text is NUL-terminated.
    virtual void selectForConfigString(uint32_t configLength, const std::string& configString, std::string& pluginName,
                                       DeviceSet& deviceSet, zuerr::Status& status) = 0;
};

} // namespace zumivraRedir
