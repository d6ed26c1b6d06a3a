#pragma once
// Calls of the typed attribute accessors as the rows of the accessors' table make them: each
// call hands the export the row's arguments and writes down what the host's variable then holds
// (a number in decimal, a double as "%.17g", a text's bytes).

#include "accessorTable.h"

#include <cstdio>
#include <optional>
#include <string>

namespace testsupport {

// The shapes with an active list, and those of the task's own attributes.
template <class T> using Getter = int32_t (*)(uint64_t, OtString*, uint32_t, T*, OtString*);
template <class T> using Setter = int32_t (*)(uint64_t, OtString*, uint32_t, const T*, OtString*);
using Reset = int32_t (*)(uint64_t, OtString*, uint32_t, OtString*);
template <class T> using TaskGetter = int32_t (*)(uint64_t, uint32_t, T*, OtString*);
template <class T> using TaskSetter = int32_t (*)(uint64_t, uint32_t, const T*, OtString*);
using TaskReset = int32_t (*)(uint64_t, uint32_t, OtString*);

// What a getter's variable holds before the call.
inline constexpr int32_t kUntouched = 77;

template <class T> std::string shown(T value)
{
    return std::to_string(value);
}
template <> inline std::string shown(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

template <class T> auto callGetter(Getter<T> get)
{
    return [get](const AccessorArgs& a, std::string& value) {
        T held = kUntouched;
        const int32_t code = get(a.task, a.activeProperty, a.attributeID, &held, a.errorInfo);
        value = shown(held);
        return code;
    };
}
template <class T> auto callSetter(Setter<T> set, T sent)
{
    return [set, sent](const AccessorArgs& a, std::string&) {
        return set(a.task, a.activeProperty, a.attributeID, &sent, a.errorInfo);
    };
}
inline auto callReset(Reset reset)
{
    return [reset](const AccessorArgs& a, std::string&) {
        return reset(a.task, a.activeProperty, a.attributeID, a.errorInfo);
    };
}

template <class T> auto callTaskGetter(TaskGetter<T> get)
{
    return [get](const AccessorArgs& a, std::string& value) {
        T held = kUntouched;
        const int32_t code = get(a.task, a.attributeID, &held, a.errorInfo);
        value = shown(held);
        return code;
    };
}
template <class T> auto callTaskSetter(TaskSetter<T> set, T sent)
{
    return [set, sent](const AccessorArgs& a, std::string&) { return set(a.task, a.attributeID, &sent, a.errorInfo); };
}
inline auto callTaskReset(TaskReset reset)
{
    return [reset](const AccessorArgs& a, std::string&) { return reset(a.task, a.attributeID, a.errorInfo); };
}

// Texts: a getter's variable holds a text before the call, a setter's holds the bytes sent.
inline constexpr const char* kOldText = "old";

inline std::string bytesOf(OtString handle)
{
    if (handle == nullptr || *handle == nullptr) return {};
    return {reinterpret_cast<const char*>(*handle) + sizeof(OtStringBlock), static_cast<size_t>((*handle)->length)};
}

inline auto callTextGetter(Getter<OtString> get)
{
    return [get](const AccessorArgs& a, std::string& value) {
        OtString held = a.text(kOldText);
        const int32_t code = get(a.task, a.activeProperty, a.attributeID, &held, a.errorInfo);
        value = bytesOf(held);
        return code;
    };
}
inline auto callTextSetter(Setter<OtString> set, std::string sent)
{
    return [set, sent](const AccessorArgs& a, std::string&) {
        const OtString held = a.text(sent);
        return set(a.task, a.activeProperty, a.attributeID, &held, a.errorInfo);
    };
}
inline auto callTaskTextGetter(TaskGetter<OtString> get)
{
    return [get](const AccessorArgs& a, std::string& value) {
        OtString held = a.text(kOldText);
        const int32_t code = get(a.task, a.attributeID, &held, a.errorInfo);
        value = bytesOf(held);
        return code;
    };
}
inline auto callTaskTextSetter(TaskSetter<OtString> set, std::string sent)
{
    return [set, sent](const AccessorArgs& a, std::string&) {
        const OtString held = a.text(sent);
        return set(a.task, a.attributeID, &held, a.errorInfo);
    };
}

// The plug-in's answers.
inline auto answer(const char* entry, int64_t result)
{
    return [entry, result](PluginStandin& p) { p.setResult(entry, result); };
}
// A Boolean answer, with bits set above the low byte that alone holds it.
inline auto answerBool(const char* entry, bool value)
{
    return answer(entry, value ? PluginStandin::kTrueWithHighBits : PluginStandin::kFalseWithHighBits);
}
// A text through the entry's string interface, whose address the plug-in's line then hides.
inline auto answerText(const char* entry, const char* text)
{
    return [entry, text](PluginStandin& p) {
        p.setText(entry, text);
        p.hideAddresses();
    };
}

// A value record whose first words the row writes down: 32 bits, or 64 as two words.
inline LoggedParam wordParam(uint32_t size, int32_t code, int32_t low, std::optional<int32_t> high = {})
{
    return {"*paramValue", size, size, code, low, high};
}

} // namespace testsupport
