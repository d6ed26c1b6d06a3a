/*
 * Builds the object through which a host timed loop is driven by a task, after checking that the
 * task's devices can do this. Device names come from the task, and the storage and capabilities
 * interfaces give a kind for each name, which two tables turn into a yes or no. Then the plug-in's
 * timing source is made under the task's lock and wrapped in the host's object, and last the
 * chosen signal is written to the task. One status runs through these steps, and an error in it
 * stops the later ones and leaves the caller with null.
 */
#include "TimingSourceFactory.h"

#include "zuerr/errors.h"
#include "zuferry/cpp/ItemAdderAdapter.h"
#include "zumivraRedir/Task.h"
#include "zumivraRedir/TaskLockScope.h"
#include "zumivraRedir/TimingSource.h"
#include "zumivraStorageCpp/AutoStorageSession.h"
#include "zumivraStorageCpp/AutoStorageSessionReaderWithLock.h"
#include "zuotai/exception.h"
#include "zuotai_tt/frames/nameLists.h"

#include <algorithm>
#include <array>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace nZUOTAI100 {
namespace {

constexpr zuerr::ErrorCode kErrorCannotServeAsTimingSource{-50256, "-50256"};

constexpr uint32_t kDeviceNamesAttribute = 8974;
constexpr uint32_t kSignalAttribute = 8783;
constexpr uint32_t kDeviceNamespace = 14798;
constexpr uint32_t kTimingSourceKindAttribute = 10696;
// Bit 0 of the alarms library's capabilities: it takes no timing source of ours.
constexpr uint32_t kRefusesTimingSources = 1;

// A pair of the number read from a device's class and the constant it stands for in the check.
struct KindConstant {
    int32_t kind;
    int32_t constant;
};
// Kinds are not consecutive (12 to 16, 18 and 21 have no entry), so the table is searched by kind
// and must not be indexed by it.
constexpr std::array<KindConstant, 22> kTimingConstants{{
    {1, 14642},  {2, 14643},  {3, 14644},  {4, 14662},  {5, 14647},  {6, 14648},  {7, 14661},  {8, 14649},
    {9, 14650},  {10, 14645}, {11, 14646}, {17, 14704}, {19, 14658}, {20, 14659}, {22, 14705}, {23, 14755},
    {24, 14829}, {25, 15858}, {26, 15886}, {27, 14660}, {28, 16144}, {29, 16151},
}};
constexpr int32_t kOtherTimingConstant = 12588;
// Together with the table above this admits kinds 1, 2, 3, 5, 6, 7, 8, 25 and 26. A new kind needs
// an entry in both lists to be admitted.
constexpr std::array<int32_t, 9> kTimingSourceConstants{14642, 14643, 14644, 14647, 14648, 14649, 14661, 15858, 15886};

} // namespace

// Kind 4 gives 14662. Kind 12 has no entry and gives 12588, which is not among the admitted
// constants, so an unknown kind is refused.
int32_t timingConstantOfKind(int32_t kind)
{
    const auto* found = std::find_if(kTimingConstants.begin(), kTimingConstants.end(),
                                     [kind](const KindConstant& entry) { return entry.kind == kind; });
    return found != kTimingConstants.end() ? found->constant : kOtherTimingConstant;
}

bool canServeAsTimingSource(int32_t timingConstant)
{
    return std::find(kTimingSourceConstants.begin(), kTimingSourceConstants.end(), timingConstant) !=
           kTimingSourceConstants.end();
}

TimingSourceFactory::TimingSourceFactory(zuhtl::SharedPtr<zumivraStorageCpp::CapabilitiesInterface> capabilities,
                                         zuhtl::SharedPtr<zumivraStorageCpp::StorageInterface> storage,
                                         zuhtl::SharedPtr<ITimingSourceRegistrar> registrar,
                                         UnregisterTaskFn unregisterTask)
    : capabilities_(std::move(capabilities)), storage_(std::move(storage)), registrar_(std::move(registrar)),
      unregisterTask_(unregisterTask)
{}

// The status pointer must not be null, as it is dereferenced at once. On success the caller owns
// the object and ends it through its release operation.
OTTimingSource* TimingSourceFactory::createTimingSource(uint64_t taskRefnum,
                                                        const zuhtl::SharedPtr<zumivraRedir::ITask>& task,
                                                        uint32_t signal, bool autoCleanup, zuerr::Status* status)
{
    // Declared outside the guarded block, so the object is still owned here if a later step fails.
    // It is then destroyed by its destructor, which leaves the task registered even when
    // auto-cleanup was asked for.
    std::unique_ptr<OTTimingSource> source;
    guarded(*status, [&] {
        if (status->isError()) return;
        if (!task) {
            status->fail(zuerr::kErrorBadPointer);
            return;
        }
        checkDevices(*task, *status);
        if (status->isError()) return;
        // Without a registrar the capabilities are 0, so nothing is refused on their account. An
        // error from the query is caught by build's first test.
        const uint32_t clientCapabilities = registrar_ ? registrar_->getClientCapabilities(status) : 0;
        source.reset(build(taskRefnum, task, autoCleanup, clientCapabilities, *status));
        if (!source) return;
        // Written last, so a refused device or a failed build leaves the task's signal attribute
        // as it was.
        task->setTimingAttributeI32(&frames::kEmptyChannelList, kSignalAttribute, static_cast<int32_t>(signal), status);
    });
    if (status->isError()) return nullptr;
    return source.release();
}

// One unsuitable device refuses the whole task, and the loop ends at the first one found. A task
// that names no devices passes.
void TimingSourceFactory::checkDevices(zumivraRedir::ITask& task, zuerr::Status& status) const
{
    std::vector<std::string> devices;
    zuferry::ItemAdderAdapter names(&devices);
    task.getTaskAttributeStringVtr(kDeviceNamesAttribute, names.adder(), &status);
    if (status.isError() || devices.empty()) return;
    // The const view picks the const form of getContext, which matches the pointer to a const
    // context.
    const zuhtl::SharedPtr<const zumivraRedir::IContext> context = std::as_const(task).getContext();
    if (!context) {
        status.fail(zuerr::kErrorBadPointer);
        return;
    }
    for (const std::string& device : devices) {
        const int32_t kind = deviceKind(context->getName(), device, status);
        // Must come before the kind is judged: deviceKind returns 0 on an error, and 0 would
        // otherwise be reported as an unsuitable device, hiding the real cause.
        if (status.isError()) return;
        if (!canServeAsTimingSource(timingConstantOfKind(kind))) {
            status.fail(kErrorCannotServeAsTimingSource);
            return;
        }
    }
}

// The device's class attribute, read under a session and a read operation of its own.
int32_t TimingSourceFactory::deviceKind(const std::string& contextName, const std::string& device,
                                        zuerr::Status& status) const
{
    if (!capabilities_) status.fail(zuerr::kErrorBadPointer);
    if (status.isError()) return 0;
    // Session and read operation end by scope in reverse order, the read operation first, on the
    // early returns too. They are opened anew for each device.
    const zumivraStorageCpp::AutoStorageSession session(storage_, contextName.c_str(), status);
    if (status.isError()) return 0;
    const zumivraStorageCpp::AutoStorageSessionReaderWithLock read(storage_, session.handle(), status);
    if (status.isError()) return 0;
    zumivraStorageCpp::ObjectId object{};
    // The path is from name to object, from object to class, and from class to attribute. Each
    // step uses the identifier filled in by the one before, hence the test after each.
    storage_->getObjectIDForNameInNamespace(read.handle(), kDeviceNamespace, device.c_str(), &object, &status);
    if (status.isError()) return 0;
    zumivraStorageCpp::ObjectId deviceClass{};
    storage_->getClassIDForObject(read.handle(), &object, &deviceClass, &status);
    if (status.isError()) return 0;
    return capabilities_->getSDCClassAttributeI32(contextName.c_str(), &deviceClass, kTimingSourceKindAttribute,
                                                  &status);
}

// The plug-in's timing source of the task, then the host's around it.
OTTimingSource* TimingSourceFactory::build(uint64_t taskRefnum, const zuhtl::SharedPtr<zumivraRedir::ITask>& task,
                                           bool autoCleanup, uint32_t clientCapabilities, zuerr::Status& status) const
{
    if (status.isError()) return nullptr;
    // The plug-in is reached through the concrete class and not through the interface, so a task
    // of another class cannot be served and gives a software fault.
    auto* redirected = dynamic_cast<zumivraRedir::Task*>(task.get());
    if (redirected == nullptr) {
        status.fail(zuerr::kErrorSoftwareFault);
        return nullptr;
    }
    zuhtl::SharedPtr<zumivraRedir::ITimingSource> pluginTimingSource;
    {
        // Plug-in and handle are read under one hold, so that a rebinding cannot part them.
        const zumivraRedir::TaskLockScope held = zumivraRedir::TaskLockScope::lock(task);
        auto* made = new (std::nothrow) zumivraRedir::TimingSource(task, redirected->plugin(), status);
        if (made == nullptr) {
            status.fail(zuerr::kErrorMemoryFull);
            return nullptr;
        }
        // The shared pointer takes the new object over before the status is tested, so a
        // constructor that reported an error does not leave it behind.
        pluginTimingSource = zuhtl::SharedPtr<zumivraRedir::ITimingSource>(made, status);
    }
    if (status.isError()) return nullptr;
    // Only bit 0 counts: capabilities of 3 refuse, 2 do not. The plug-in's source exists by now
    // and goes with the local pointer on this return.
    if ((clientCapabilities & kRefusesTimingSources) != 0) {
        status.fail(kErrorCannotServeAsTimingSource);
        return nullptr;
    }
    auto* source = new (std::nothrow)
        OTTimingSource(taskRefnum, task, std::move(pluginTimingSource), autoCleanup, unregisterTask_, status);
    if (source == nullptr) {
        status.fail(zuerr::kErrorMemoryFull);
        return nullptr;
    }
    if (!status.isError()) return source;
    // The constructor reported an error but the object was made, so it is deleted here. Its
    // release operation would also act on the host's session of the task.
    delete source;
    return nullptr;
}

} // namespace nZUOTAI100
