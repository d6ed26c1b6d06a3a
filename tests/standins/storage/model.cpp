#include "model.h"

#include "storageStandin.h"

#include <cstring>

namespace standin {
namespace {

constexpr uint8_t kIdMagic[4] = {'S', 'S', 'T', 'D'};
constexpr std::size_t kSerialOffset = 8;
constexpr uint32_t kEmptyInfoSize = 3;

std::mutex gLock;
Model gModel;

Id makeId(uint64_t serial)
{
    Id id{};
    std::memcpy(id.bytes, kIdMagic, sizeof kIdMagic);
    std::memcpy(id.bytes + kSerialOffset, &serial, sizeof serial);
    return id;
}

bool isZero(const Id& id)
{
    for (uint8_t byte : id.bytes) {
        if (byte != 0) return false;
    }
    return true;
}

} // namespace

Locked::Locked() : guard_(gLock), model_(gModel) {}

void Model::reset()
{
    *this = Model{};
}

std::shared_ptr<Configuration> Model::configuration(const std::string& url)
{
    auto& slot = configurations_[url];
    if (!slot) slot = std::make_shared<Configuration>();
    return slot;
}

Id Model::newObjectId(const std::string& name)
{
    const uint64_t serial = nextSerial_++;
    idNames_[serial] = name;
    return makeId(serial);
}

Id Model::classId(const std::string& className)
{
    auto found = classIds_.find(className);
    if (found != classIds_.end()) return found->second;
    const Id id = newObjectId(className);
    classIds_[className] = id;
    return id;
}

DeviceClass& Model::deviceClass(Configuration& configuration, const std::string& className)
{
    for (auto& known : configuration.classes) {
        if (known.name == className) return known;
    }
    return configuration.classes.emplace_back(DeviceClass{className, "", 0, classId(className)});
}

std::string Model::idText(const Id* id) const
{
    if (id == nullptr) return "null";
    if (isZero(*id)) return "<0>";
    uint64_t serial = 0;
    std::memcpy(&serial, id->bytes + kSerialOffset, sizeof serial);
    auto found = idNames_.find(serial);
    if (std::memcmp(id->bytes, kIdMagic, sizeof kIdMagic) != 0 || found == idNames_.end()) return "<?>";
    return "<" + found->second + ">";
}

uint64_t Model::open(HandleRecord record)
{
    const uint64_t handle = nextHandle_++;
    handles_.emplace(handle, std::move(record));
    return handle;
}

HandleRecord* Model::find(uint64_t handle, HandleKind kind)
{
    auto found = handles_.find(handle);
    return found != handles_.end() && found->second.kind == kind ? &found->second : nullptr;
}

int32_t Model::giveBack(uint64_t handle, HandleKind kind)
{
    if (handle == 0) return 0;
    if (find(handle, kind) == nullptr) {
        ++badGiveBacks_;
        return kStandinStorageBadHandle;
    }
    for (const auto& [other, record] : handles_) {
        if (record.parent == handle) return kStandinStorageBusy;
    }
    handles_.erase(handle);
    return 0;
}

int32_t Model::openCount(HandleKind kind) const
{
    int32_t count = 0;
    for (const auto& [handle, record] : handles_) count += record.kind == kind ? 1 : 0;
    return count;
}

bool Model::begin(const char* entry, StatusView* status, const std::vector<std::string>& arguments)
{
    std::string line = std::string(entry) + "(";
    for (std::size_t i = 0; i < arguments.size(); ++i) line += (i == 0 ? "" : ", ") + arguments[i];
    calls_.push_back(line + ")");
    if (status->code < 0) return false;
    auto failure = failures_.find(entry);
    if (failure == failures_.end()) return true;
    if (failure->second > 0 && status->code == 0) status->code = failure->second;
    if (failure->second > 0) return true;
    failStatus(status, failure->second);
    return false;
}

void Model::setFailure(const std::string& entry, int32_t code)
{
    if (code == 0) {
        failures_.erase(entry);
    } else {
        failures_[entry] = code;
    }
}

void failStatus(StatusView* status, int32_t code)
{
    if (status->code < 0) return;
    status->code = code;
    if (status->info != nullptr && status->capacity >= kEmptyInfoSize) std::strcpy(status->info, "{}");
}

void writeText(StringSink* sink, const std::string& text, StatusView* status)
{
    sink->table->assign(sink, text.data(), text.size(), status);
}

std::string quoted(const char* text)
{
    if (text == nullptr) return "null";
    std::string result = "\"";
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c == '"' || *c == '\\') {
            result += '\\';
            result += *c;
        } else if (*c == '\n') {
            result += "\\n";
        } else {
            result += *c;
        }
    }
    return result + "\"";
}

std::string number(uint64_t value)
{
    return std::to_string(value);
}

std::vector<std::string> splitList(const std::string& text, char separator)
{
    std::vector<std::string> items;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string::npos) end = text.size();
        std::string item = text.substr(start, end - start);
        const std::size_t first = item.find_first_not_of(' ');
        const std::size_t last = item.find_last_not_of(' ');
        if (first != std::string::npos) items.push_back(item.substr(first, last - first + 1));
        start = end + 1;
    }
    return items;
}

} // namespace standin
