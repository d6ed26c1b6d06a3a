#include "zumivraRedir/DebugSessionAttributes.h"

#include "zuerr/errors.h"
#include "zuferry/cpp/CStringList.h"
#include "zuferry/cpp/ItemAdderProxy.h"
#include "zuferry/cpp/StringProxy.h"

#include <source_location>

namespace zumivraRedir {
namespace {

// What one set to the debug plug-in needs: its task and its entry. `where` is the caller's, so
// that each set reports from its own line.
bool canSet(const PluginPtr& plugin, const PluginTaskPtr& pluginTask, bool (PluginInterface::*has)() const,
            zuerr::Status& status, std::source_location where = std::source_location::current())
{
    if (status.isError()) return false;
    if (!plugin || !pluginTask) {
        status.fail(zuerr::kErrorSoftwareFault, where);
        return false;
    }
    // A debug plug-in without the entry cannot take the value.
    if (!((*plugin).*has)()) {
        status.fail(zuerr::kErrorFeatureUnsupported, where);
        return false;
    }
    return true;
}

// The member an id names, in a record const or not.
template <class Record> auto* valueOf(Record& record, uint32_t attributeId)
{
    switch (attributeId) {
    case kAttributeDebugSessionValue12706:
        return &record.value12706;
    case kAttributeDebugSessionValue12707:
        return &record.value12707;
    default:
        return decltype(&record.value12706){};
    }
}

template <class Record> auto* textOf(Record& record, uint32_t attributeId)
{
    switch (attributeId) {
    case kAttributeDebugSessionText12708:
        return &record.text12708;
    case kAttributeDebugSessionText12713:
        return &record.text12713;
    default:
        return decltype(&record.text12708){};
    }
}

template <class Record> auto* listOf(Record& record, uint32_t attributeId)
{
    switch (attributeId) {
    case kAttributeDebugSessionList12709:
        return &record.list12709;
    case kAttributeDebugSessionList12710:
        return &record.list12710;
    default:
        return decltype(&record.list12709){};
    }
}

} // namespace

int32_t* DebugSessionAttributes::value(uint32_t attributeId)
{
    return valueOf(*this, attributeId);
}

const int32_t* DebugSessionAttributes::value(uint32_t attributeId) const
{
    return valueOf(*this, attributeId);
}

std::string* DebugSessionAttributes::text(uint32_t attributeId)
{
    return textOf(*this, attributeId);
}

const std::string* DebugSessionAttributes::text(uint32_t attributeId) const
{
    return textOf(*this, attributeId);
}

std::vector<std::string>* DebugSessionAttributes::list(uint32_t attributeId)
{
    return listOf(*this, attributeId);
}

const std::vector<std::string>* DebugSessionAttributes::list(uint32_t attributeId) const
{
    return listOf(*this, attributeId);
}

// Every step runs: each set does nothing once the status holds an error.
void DebugSessionAttributes::fillAttributeList(const PluginPtr& plugin, const PluginTaskPtr& pluginTask,
                                               zuerr::Status& status) const
{
    if (status.isError()) return;
    if (!plugin || !pluginTask) {
        status.fail(zuerr::kErrorSoftwareFault);
        return;
    }
    setBoolAttribute(plugin, pluginTask, enabled, status);
    setI32Attribute(plugin, pluginTask, kAttributeDebugSessionValue12706, value12706, status);
    setI32Attribute(plugin, pluginTask, kAttributeDebugSessionValue12707, value12707, status);
    setStringAttribute(plugin, pluginTask, kAttributeDebugSessionText12713, text12713, status);
    setStringAttribute(plugin, pluginTask, kAttributeDebugSessionText12708, text12708, status);
    setStringListAttribute(plugin, pluginTask, kAttributeDebugSessionList12709, list12709, status);
    setStringListAttribute(plugin, pluginTask, kAttributeDebugSessionList12710, list12710, status);
}

void DebugSessionAttributes::setBoolAttribute(const PluginPtr& plugin, const PluginTaskPtr& pluginTask, bool value,
                                              zuerr::Status& status) const
{
    if (!canSet(plugin, pluginTask, &PluginInterface::hasSetTaskAttributeBool, status)) return;
    plugin->setTaskAttributeBool(pluginTask.get(), kAttributeDebugSessionEnabled, value ? 1 : 0, &status);
}

void DebugSessionAttributes::setI32Attribute(const PluginPtr& plugin, const PluginTaskPtr& pluginTask,
                                             uint32_t attributeId, int32_t value, zuerr::Status& status) const
{
    if (!canSet(plugin, pluginTask, &PluginInterface::hasSetTaskAttributeI32, status)) return;
    plugin->setTaskAttributeI32(pluginTask.get(), attributeId, value, &status);
}

void DebugSessionAttributes::setStringAttribute(const PluginPtr& plugin, const PluginTaskPtr& pluginTask,
                                                uint32_t attributeId, const std::string& text,
                                                zuerr::Status& status) const
{
    if (!canSet(plugin, pluginTask, &PluginInterface::hasSetTaskAttributeString, status)) return;
    plugin->setTaskAttributeString(pluginTask.get(), attributeId, text.c_str(), &status);
}

void DebugSessionAttributes::setStringListAttribute(const PluginPtr& plugin, const PluginTaskPtr& pluginTask,
                                                    uint32_t attributeId, const std::vector<std::string>& list,
                                                    zuerr::Status& status) const
{
    if (!canSet(plugin, pluginTask, &PluginInterface::hasSetTaskAttributeStringVtr, status)) return;
    const zuferry::CStringList names(list, status);
    if (status.isError()) return;
    plugin->setTaskAttributeStringVtr(pluginTask.get(), attributeId, &names, &status);
}

bool DebugSessionAttributes::getString(uint32_t attributeId, zuferry_IString* out, zuerr::Status& status) const
{
    const std::string* kept = text(attributeId);
    if (kept == nullptr) return false;
    const zuferry::StringProxy string(out, status);
    string.assign(*kept, status);
    return true;
}

bool DebugSessionAttributes::getStringVector(uint32_t attributeId, zuferry_IItemAdderString* out,
                                             zuerr::Status& status) const
{
    const std::vector<std::string>* kept = list(attributeId);
    if (kept == nullptr) return false;
    const zuferry::ItemAdderProxy adder(out, status);
    if (status.isError() || kept->empty()) return true;
    adder.reserveMore(kept->size(), status);
    for (const std::string& item : *kept) {
        if (status.isError()) break;
        adder.addItem(item.c_str(), status);
    }
    return true;
}

void toStringVector(const zuferry_StringList* list, std::vector<std::string>& out, zuerr::Status& status)
{
    if (list == nullptr) {
        status.fail(zuerr::kErrorSoftwareFault);
        return;
    }
    out.resize(list->count);
    for (uint64_t i = 0; i < list->count; ++i) {
        // A count without an array is a list of null texts.
        if (list->items == nullptr || list->items[i] == nullptr) {
            status.fail(zuerr::kErrorSoftwareFault);
            return;
        }
        out[i] = list->items[i];
    }
}

} // namespace zumivraRedir
