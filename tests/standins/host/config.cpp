// Configuration settings of application instances. Names match with case; each request is
// counted by name.

#include "hostRuntime.h"
#include "state.h"
#include "texts.h"

#include <map>
#include <mutex>
#include <string>

namespace {

struct Setting {
    std::string value;
    MgErr result = kSettingMissing;
    int64_t requests = 0;
};

class Settings {
public:
    void set(const char* name, std::string value, MgErr result)
    {
        std::lock_guard hold(lock_);
        Setting& setting = settings_[name];
        setting.value = std::move(value);
        setting.result = result;
    }
    // Counts the request; the value and result to answer it with.
    Setting request(const std::string& name, uint32_t instance)
    {
        std::lock_guard hold(lock_);
        lastInstance_ = instance;
        Setting& setting = settings_[name];
        ++setting.requests;
        return setting;
    }
    int64_t requests(const char* name)
    {
        std::lock_guard hold(lock_);
        const auto found = settings_.find(name);
        return found == settings_.end() ? 0 : found->second.requests;
    }
    uint32_t lastInstance()
    {
        std::lock_guard hold(lock_);
        return lastInstance_;
    }

private:
    std::mutex lock_;
    std::map<std::string, Setting> settings_;
    uint32_t lastInstance_ = 0;
};

Settings& settings()
{
    static Settings instance;
    return instance;
}

} // namespace

// The value is a copy that the caller disposes. A copy that cannot be allocated leaves the
// variable null; the result is still the one the setting was given.
OTRT_EXPORT MgErr TargetAppGetConfigSettings(uint32_t instance, uint32_t typeCode, const uint8_t* name, UHandle* value)
{
    standin::countCall();
    if (typeCode != kTextSettingType || name == nullptr || value == nullptr) return kArgumentError;
    const Setting setting = settings().request(std::string(reinterpret_cast<const char*>(name) + 1, name[0]), instance);
    if (setting.result == kNoError) standin::writeText(value, setting.value);
    return setting.result;
}

OTRT_EXPORT void StandinSetConfigSetting(const char* name, const char* value, int32_t length, MgErr result)
{
    settings().set(name, value == nullptr ? std::string() : std::string(value, static_cast<size_t>(length)), result);
}

OTRT_EXPORT int64_t StandinConfigRequests(const char* name)
{
    return settings().requests(name);
}

OTRT_EXPORT uint32_t StandinLastConfigInstance(void)
{
    return settings().lastInstance();
}
