#include "zumivraRedir/watchdog.h"

#include "zuerr/errors.h"
#include "zuferry/cpp/CStringList.h"
#include "zumivraRedir/Task.h"
#include "zustrand/nParseUtilities.h"

#include <string>
#include <string_view>
#include <vector>

namespace zumivraRedir {
namespace {

constexpr uint32_t kAttributeAOExpirState = 0x305E;
constexpr uint32_t kAttributeAOExpirValue = 0x305F;
constexpr uint32_t kAttributeCOExpirState = 0x3060;
constexpr uint32_t kAttributeDOExpirState = 0x21A7;

// One array of a call and the device attribute that its elements set.
struct StateColumn {
    ViewI32 view;
    uint32_t attributeID;

    uint64_t size() const { return view->size; }
    void apply(ITask& task, Names channels, uint64_t i, zuerr::Status& status) const
    {
        task.setDeviceAttributeI32(channels, attributeID, view->data[i], &status);
    }
};

struct ValueColumn {
    ViewF64 view;
    uint32_t attributeID;

    uint64_t size() const { return view->size; }
    void apply(ITask& task, Names channels, uint64_t i, zuerr::Status& status) const
    {
        task.setDeviceAttributeF64(channels, attributeID, view->data[i], &status);
    }
};

// The channels of one element; a null text names none.
void channelsOf(Names texts, uint64_t i, std::vector<std::string>& names, zuerr::Status& status)
{
    const char* text = texts->items[i];
    zustrand::parseList(text != nullptr ? std::string_view(text) : std::string_view(), ",", names, status);
}

template <class... Columns>
void configureExpirStates(ITask& task, Names channelTexts, zuerr::Status& status, const Columns&... columns)
{
    if (status.isError()) return;
    if (channelTexts == nullptr || ((columns.view == nullptr) || ...)) {
        status.fail(zuerr::kErrorNullPointer);
        return;
    }
    if (((columns.size() != channelTexts->count) || ...)) {
        status.fail(zuerr::kErrorMismatchedInputArraySizes);
        return;
    }
    for (uint64_t i = 0; i < channelTexts->count && !status.isError(); ++i) {
        std::vector<std::string> names;
        channelsOf(channelTexts, i, names, status);
        // Each set gets a list of its own; a set after a failed one does nothing.
        auto apply = [&](const auto& column) {
            const zuferry::CStringList channels(names, status);
            column.apply(task, &channels, i, status);
        };
        (apply(columns), ...);
    }
}

} // namespace

void configureWatchdogAOExpirStates(ITask& task, Names aoExpirChans, ViewI32 aoExpirStates, ViewF64 aoExpirValues,
                                    zuerr::Status& status)
{
    configureExpirStates(task, aoExpirChans, status, StateColumn{aoExpirStates, kAttributeAOExpirState},
                         ValueColumn{aoExpirValues, kAttributeAOExpirValue});
}

void configureWatchdogCOExpirStates(ITask& task, Names coExpirChans, ViewI32 coExpirStates, zuerr::Status& status)
{
    configureExpirStates(task, coExpirChans, status, StateColumn{coExpirStates, kAttributeCOExpirState});
}

void configureWatchdogDOExpirStates(ITask& task, Names doExpirChans, ViewI32 doExpirStates, zuerr::Status& status)
{
    configureExpirStates(task, doExpirChans, status, StateColumn{doExpirStates, kAttributeDOExpirState});
}

// The task's lock spans the whole loop, so no other operation runs between the sets of one call.
void Task::cfgWatchdogAOExpirStates(Names aoExpirChans, ViewI32 aoExpirStates, ViewF64 aoExpirValues,
                                    zuerr::Status* status)
{
    if (status->isError()) return;
    zuapal::tCriticalSectionLock held(locks_.task);
    configureWatchdogAOExpirStates(*this, aoExpirChans, aoExpirStates, aoExpirValues, *status);
}

void Task::cfgWatchdogCOExpirStates(Names coExpirChans, ViewI32 coExpirStates, zuerr::Status* status)
{
    if (status->isError()) return;
    zuapal::tCriticalSectionLock held(locks_.task);
    configureWatchdogCOExpirStates(*this, coExpirChans, coExpirStates, *status);
}

void Task::cfgWatchdogDOExpirStates(Names doExpirChans, ViewI32 doExpirStates, zuerr::Status* status)
{
    if (status->isError()) return;
    zuapal::tCriticalSectionLock held(locks_.task);
    configureWatchdogDOExpirStates(*this, doExpirChans, doExpirStates, *status);
}

} // namespace zumivraRedir
