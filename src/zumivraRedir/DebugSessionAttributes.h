#pragma once
// The seven debug-session attributes a task keeps itself instead of forwarding them to its
// plug-in, and their hand-over to the debug plug-in at a commit.

#include "zuerr/Status.h"
#include "zumivraRedir/Plugin.h"
#include "zumivraRedir/pluginHandles.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zumivraRedir {

inline constexpr uint32_t kAttributeDebugSessionEnabled = 12705;
inline constexpr uint32_t kAttributeDebugSessionValue12706 = 12706;
inline constexpr uint32_t kAttributeDebugSessionValue12707 = 12707;
inline constexpr uint32_t kAttributeDebugSessionText12708 = 12708;
inline constexpr uint32_t kAttributeDebugSessionList12709 = 12709;
inline constexpr uint32_t kAttributeDebugSessionList12710 = 12710;
inline constexpr uint32_t kAttributeDebugSessionText12713 = 12713;

struct DebugSessionAttributes {
    bool enabled = false;
    int32_t value12706 = 0;
    int32_t value12707 = 0;
    std::string text12713;
    std::string text12708;
    std::vector<std::string> list12709;
    std::vector<std::string> list12710;
    bool committed = false;

    // The member an id names, or null when the id is not the record's.
    int32_t* value(uint32_t attributeId);
    const int32_t* value(uint32_t attributeId) const;
    std::string* text(uint32_t attributeId);
    const std::string* text(uint32_t attributeId) const;
    std::vector<std::string>* list(uint32_t attributeId);
    const std::vector<std::string>* list(uint32_t attributeId) const;

    // Hands the seven values to the plug-in task, in the order the debug plug-in expects.
    void fillAttributeList(const PluginPtr& plugin, const PluginTaskPtr& pluginTask, zuerr::Status& status) const;
    void setBoolAttribute(const PluginPtr& plugin, const PluginTaskPtr& pluginTask, bool value,
                          zuerr::Status& status) const;
    void setI32Attribute(const PluginPtr& plugin, const PluginTaskPtr& pluginTask, uint32_t attributeId, int32_t value,
                         zuerr::Status& status) const;
    void setStringAttribute(const PluginPtr& plugin, const PluginTaskPtr& pluginTask, uint32_t attributeId,
                            const std::string& text, zuerr::Status& status) const;
    void setStringListAttribute(const PluginPtr& plugin, const PluginTaskPtr& pluginTask, uint32_t attributeId,
                                const std::vector<std::string>& list, zuerr::Status& status) const;

    // True when the id is theirs (the answer given or an error reported), false otherwise.
    bool getString(uint32_t attributeId, zuferry_IString* out, zuerr::Status& status) const;
    bool getStringVector(uint32_t attributeId, zuferry_IItemAdderString* out, zuerr::Status& status) const;
};

// The kept copy of a list that a set receives: -50150 for a null list or a null text.
void toStringVector(const zuferry_StringList* list, std::vector<std::string>& out, zuerr::Status& status);

} // namespace zumivraRedir
