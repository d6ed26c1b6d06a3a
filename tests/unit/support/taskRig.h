#pragma once
// Redirected tasks over the real plug-in manager and the recording stand-in plug-ins of the
// rawn folder, with a plug-in selector that the test scripts: which device belongs to which
// plug-in, and which saved tasks exist.

#include "foundation/base/caseFolding.h"
#include "zuerr/errors.h"
#include "zumivraRedir/IPluginSelector.h"
#include "zumivraRedir/PluginManager.h"
#include "zumivraRedir/Task.h"
#include "zumivraRedir/pluginUtilities.h"
#include "zustrand/nParseUtilities.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <string>
#include <vector>

namespace testsupport {

class NamedContext final : public zumivraRedir::IContext {
public:
    explicit NamedContext(std::string name) : name_(std::move(name)) {}
    const std::string& getName() const override { return name_; }

private:
    std::string name_;
};

// Devices named in `pluginOf` are served by that plug-in; any other device by `defaultPlugin`.
class ScriptedSelector final : public zumivraRedir::IPluginSelector {
public:
    std::map<std::string, std::string, foundation::NoCaseLess> pluginOf;
    std::map<std::string, std::vector<std::string>> savedTaskDevices;
    std::string defaultPlugin = "zumivraRec";
    std::atomic<int> deviceSelections{0};

    void selectForDevices(const zumivraRedir::DeviceSet& devices, const std::string&, std::string& pluginName,
                          zuerr::Status& status) override
    {
        if (status.isError()) return;
        ++deviceSelections;
        choose(devices, pluginName, status);
    }
    bool selectForTaskOrChannels(const std::string& text, const std::string&, std::string& pluginName,
                                 zumivraRedir::DeviceSet& devices, zuerr::Status& status) override
    {
        if (status.isError()) return false;
        const bool saved = savedTaskDevices.contains(text);
        if (saved) {
            devices.insert(savedTaskDevices[text].begin(), savedTaskDevices[text].end());
        } else {
            addChannelDevices(text, devices, status);
        }
        choose(devices, pluginName, status);
        return saved;
    }
    void selectForTaskToCopyAndChannels(const std::string& taskToCopy, const std::string& channelList,
                                        const std::string&, std::string& pluginName, zumivraRedir::DeviceSet& devices,
                                        zuerr::Status& status) override
    {
        if (status.isError()) return;
        addChannelDevices(channelList, devices, status);
        if (savedTaskDevices.contains(taskToCopy)) {
            devices.insert(savedTaskDevices[taskToCopy].begin(), savedTaskDevices[taskToCopy].end());
        }
        choose(devices, pluginName, status);
    }
    // The configuration text is taken as a list of channels.
    void selectForConfigString(uint32_t, const std::string& configString, std::string& pluginName,
                               zumivraRedir::DeviceSet& devices, zuerr::Status& status) override
    {
        if (status.isError()) return;
        addChannelDevices(configString, devices, status);
        choose(devices, pluginName, status);
    }

private:
    static void addChannelDevices(const std::string& channels, zumivraRedir::DeviceSet& devices, zuerr::Status& status)
    {
        std::vector<std::string> items;
        zustrand::parseList(channels, ",", items, status);
        for (const std::string& item : items) devices.insert(item.substr(0, item.find('/')));
    }
    void choose(const zumivraRedir::DeviceSet& devices, std::string& pluginName, zuerr::Status& status) const
    {
        if (devices.empty()) {
            status.fail(zuerr::kErrorPhysicalChannelNotSpecified);
            return;
        }
        pluginName.clear();
        for (const std::string& device : devices) {
            auto found = pluginOf.find(device);
            const std::string& plugin = found != pluginOf.end() ? found->second : defaultPlugin;
            if (pluginName.empty()) {
                pluginName = plugin;
            } else if (plugin != pluginName) {
                status.fail(zuerr::kErrorFeatureUnsupported);
                return;
            }
        }
    }
};

// How many recorded calls contain the text.
template <class Plugin> int countCalls(const Plugin& plugin, const std::string& text)
{
    int count = 0;
    for (const std::string& call : plugin.calls()) count += call.find(text) != std::string::npos ? 1 : 0;
    return count;
}

// One plug-in manager over the rawn folder of the test prefix, as the start-up builds it.
struct TaskRig {
    TaskRig()
    {
        zuerr::Status status;
        const std::string folder = zumivraRedir::getPluginFolder(status);
        manager =
            zuhtl::SharedPtr<zumivraRedir::IPluginManager>(new zumivraRedir::PluginManager(folder, status), status);
        selectorObject = new ScriptedSelector;
        selector = zuhtl::SharedPtr<zumivraRedir::IPluginSelector>(selectorObject, status);
        context = zuhtl::SharedPtr<zumivraRedir::IContext>(new NamedContext(""), status);
        EXPECT_EQ(status.code, 0) << (status.text() != nullptr ? status.text() : "");
    }

    zuhtl::SharedPtr<zumivraRedir::Task> makeTask(const zumivraRedir::TaskRecipe& recipe, zuerr::Status& status) const
    {
        return zuhtl::SharedPtr<zumivraRedir::Task>(new zumivraRedir::Task(context, manager, recipe, selector, status),
                                                    status);
    }
    // A task created empty, or bound by its channel list.
    zuhtl::SharedPtr<zumivraRedir::Task> makeTask(const std::string& channelList = "") const
    {
        zuerr::Status status;
        auto task = makeTask(zumivraRedir::recipe::CopyAndChannels{"", channelList, "rigTask", 0}, status);
        EXPECT_EQ(status.code, 0) << (status.text() != nullptr ? status.text() : "");
        return task;
    }

    zuhtl::SharedPtr<zumivraRedir::IPluginManager> manager;
    ScriptedSelector* selectorObject = nullptr;
    zuhtl::SharedPtr<zumivraRedir::IPluginSelector> selector;
    zuhtl::SharedPtr<zumivraRedir::IContext> context;
};

} // namespace testsupport
