#pragma once
// The user events side of the stand-in host: what was posted for which session, the host's
// refusals, and its answer on UDR session classes.

#include "hostRuntime.h"

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// The stand-in's record of one posted event, in the stand-in's own layout.
struct PostedFields {
    uint64_t session;
    int32_t eventId;
    uint8_t dataPointerPresent;
    uint8_t dataPresent;
    uint8_t doneFlag;
    uint8_t doneSourcePresent;
    int32_t doneCode;
    uint32_t sampleCount;
};
struct Posted {
    PostedFields fields;
    std::string typeName;
    std::string className;
};

class HostEvents {
public:
    // The host's answer to a post it refuses.
    static constexpr int32_t kHostRefusal = 1;

    explicit HostEvents(const HostRuntime& host) : host_(host) {}

    std::vector<Posted> posted() const
    {
        constexpr int32_t kCapacity = 32;
        std::vector<Posted> events;
        const int32_t count = host_.entry<int32_t()>("StandinPostedEvents")();
        auto at = host_.entry<int32_t(int32_t, PostedFields*, char*, char*, int32_t)>("StandinPostedEventAt");
        for (int32_t i = 0; i < count; ++i) {
            char typeName[kCapacity];
            char className[kCapacity];
            Posted event{};
            if (at(i, &event.fields, typeName, className, kCapacity) == 0) break;
            event.typeName = typeName;
            event.className = className;
            events.push_back(event);
        }
        return events;
    }
    void failPostsAfter(int32_t posts) const
    {
        host_.entry<void(int32_t, int32_t)>("StandinFailPostsAfter")(posts, kHostRefusal);
    }
    void leaveDoneSource(const char* text) const { host_.entry<void(const char*)>("StandinLeaveDoneSource")(text); }
    void setUdrClassRegistered(int32_t answer) const
    {
        host_.entry<void(int32_t)>("StandinSetUdrClassRegistered")(answer);
    }
    int64_t udrQueries() const { return host_.entry<int64_t()>("StandinUdrQueries")(); }
    std::string lastUdrQuery() const
    {
        constexpr int32_t kCapacity = 32;
        char typeName[kCapacity];
        char className[kCapacity];
        int32_t kind = 0;
        host_.entry<void(char*, char*, int32_t*, int32_t)>("StandinLastUdrQuery")(typeName, className, &kind,
                                                                                  kCapacity);
        return std::string(typeName) + "," + className + "," + std::to_string(kind);
    }

private:
    const HostRuntime& host_;
};

} // namespace testsupport
