#pragma once
// One variant of the recording stand-in plug-in (zumivraRec, zumivraRecB, zumivraDebug,
// zumivraPAL, zumivraBare, zumivraNone) as a test reads its record and sets its behaviour,
// through the plain-named controls of that variant's module. Each variant keeps its own record.

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace testsupport {

class PluginStandin {
public:
    // Long enough for any call to reach its block on a loaded machine.
    static constexpr uint32_t kBlockTimeoutMs = 10000;

    // The module already loaded (as the plug-in manager loads it), else the one in the rawn
    // folder. Either way this holds a reference, so the module stays loaded while this object
    // lives: a test that watches the library go lets this go first.
    explicit PluginStandin(std::string variant) : variant_(std::move(variant))
    {
        if (!GetModuleHandleExA(0, fileName(variant_).c_str(), &module_)) {
            module_ = LoadLibraryA((rawnFolder() + fileName(variant_)).c_str());
        }
        if (module_ == nullptr) ADD_FAILURE() << "the stand-in plug-in " << variant_ << " could not be loaded";
    }
    ~PluginStandin()
    {
        if (module_ != nullptr) FreeLibrary(module_);
    }
    PluginStandin(const PluginStandin&) = delete;
    PluginStandin& operator=(const PluginStandin&) = delete;

    // Whether the process has the variant's library loaded, by anyone.
    static bool isLoaded(const std::string& variant) { return GetModuleHandleA(fileName(variant).c_str()) != nullptr; }

    HMODULE module() const { return module_; }

    // The record: one line per entry call, `entry(arg,arg,...)`, in call order since the last reset.
    std::vector<std::string> calls() const
    {
        std::vector<std::string> lines;
        const int32_t count = control<int32_t()>("StandinPlugin_callCount")();
        auto line = control<const char*(int32_t)>("StandinPlugin_call");
        for (int32_t i = 0; i < count; ++i) {
            const char* text = line(i);
            lines.emplace_back(text != nullptr ? text : "");
        }
        return lines;
    }
    // The lines of one entry.
    std::vector<std::string> callsTo(std::string_view entry) const
    {
        std::vector<std::string> lines;
        for (std::string& line : calls()) {
            if (line.size() > entry.size() && line.compare(0, entry.size(), entry) == 0 && line[entry.size()] == '(') {
                lines.push_back(std::move(line));
            }
        }
        return lines;
    }

    // Forgets the record and every setting; releases blocked calls. Live handles stay.
    void reset() const { control<void()>("StandinPlugin_reset")(); }
    // Every later call of the entry reports the code (error, warning, or 0 for none).
    void fail(const char* entry, int32_t code) const
    {
        control<void(const char*, int32_t)>("StandinPlugin_fail")(entry, code);
    }
    // Boolean results for setResult that set bits above the low byte, which alone holds the
    // Boolean: a caller that read the whole register would take the false one for true.
    static constexpr int64_t kFalseWithHighBits = 0x100;
    static constexpr int64_t kTrueWithHighBits = 0x102;
    void setResult(const char* entry, int64_t value) const
    {
        control<void(const char*, int64_t)>("StandinPlugin_setResult")(entry, value);
    }
    void setResultF64(const char* entry, double value) const
    {
        control<void(const char*, double)>("StandinPlugin_setResultF64")(entry, value);
    }
    // Later calls of the entry write the value through their first output pointer.
    template <class T> void setOutput(const char* entry, const T& value) const
    {
        static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= 16);
        control<void(const char*, const void*, uint32_t)>("StandinPlugin_setOutput")(entry, &value, sizeof(T));
    }
    // Later calls of the entry write the text through their string interface (null: none).
    void setText(const char* entry, const char* text) const
    {
        control<void(const char*, const char*)>("StandinPlugin_setText")(entry, text);
    }
    // Later calls of the entry append the texts through their first text adder, the numbers
    // through their first number adder (in the element type of the entry's name).
    void setItems(const char* entry, const std::vector<const char*>& items) const
    {
        control<void(const char*, const char* const*, uint32_t)>("StandinPlugin_setItems")(
            entry, items.data(), static_cast<uint32_t>(items.size()));
    }
    void setNumbers(const char* entry, const std::vector<double>& numbers) const
    {
        control<void(const char*, const double*, uint32_t)>("StandinPlugin_setNumbers")(
            entry, numbers.data(), static_cast<uint32_t>(numbers.size()));
    }
    // Later lines show every pointer recorded by address as @ alone, until the next reset.
    void hideAddresses(bool on = true) const { control<void(int32_t)>("StandinPlugin_hideAddresses")(on ? 1 : 0); }
    // Later calls of the read entry size their buffer to the channels and samples (and lines, for
    // a line buffer) and fill it: element k of channel c holds c * 100 + k + 1 in its own type.
    void fillOnRead(const char* entry, uint32_t channels, uint64_t samplesPerChannel,
                    uint32_t linesPerChannel = 0) const
    {
        control<void(const char*, uint32_t, uint64_t, uint32_t)>("StandinPlugin_fillOnRead")(
            entry, channels, samplesPerChannel, linesPerChannel);
    }
    // Later calls of the read or write entry ask their line buffer (a read's before they fill
    // it), for its common line count and channel 0's; the answers of the last such call ({0, 0}
    // before any).
    void askLineCounts(const char* entry) const { control<void(const char*)>("StandinPlugin_askLineCounts")(entry); }
    std::pair<uint64_t, uint64_t> lastLineCounts() const
    {
        std::pair<uint64_t, uint64_t> counts{};
        control<void(uint64_t*, uint64_t*)>("StandinPlugin_lastLineCounts")(&counts.first, &counts.second);
        return counts;
    }
    // A create entry returns a null handle.
    void nullHandle(const char* entry, bool on = true) const
    {
        control<void(const char*, int32_t)>("StandinPlugin_nullHandle")(entry, on ? 1 : 0);
    }
    // The names that the task attribute 8974 answers, comma-separated.
    void setDevices(const char* commaSeparated) const
    {
        control<void(const char*)>("StandinPlugin_setDevices")(commaSeparated);
    }

    // Later calls of the entry wait, once recorded, until abortTask of their task or unblock.
    void block(const char* entry) const { control<void(const char*)>("StandinPlugin_block")(entry); }
    bool waitUntilBlocked(uint32_t timeoutMs = kBlockTimeoutMs) const
    {
        return control<int32_t(uint32_t)>("StandinPlugin_waitUntilBlocked")(timeoutMs) != 0;
    }
    void unblock() const { control<void()>("StandinPlugin_unblock")(); }

    // Handles made and not yet destroyed, and event objects kept by registrations.
    int32_t liveContexts() const { return control<int32_t()>("StandinPlugin_liveContexts")(); }
    int32_t liveTasks() const { return control<int32_t()>("StandinPlugin_liveTasks")(); }
    int32_t liveTimingSources() const { return control<int32_t()>("StandinPlugin_liveTimingSources")(); }
    int32_t liveEvents() const { return control<int32_t()>("StandinPlugin_liveEvents")(); }
    // Destroys of handles that are not live and unregistrations of values that keep no object.
    int32_t badReleases() const { return control<int32_t()>("StandinPlugin_badReleases")(); }
    // Later destroyTask calls release the event objects kept for their task.
    void releaseEventsWithTask(bool on = true) const
    {
        control<void(int32_t)>("StandinPlugin_releaseEventsWithTask")(on ? 1 : 0);
    }
    // Fires every kept event object once from this thread; how many fired and how many failed.
    std::pair<int32_t, int32_t> fireEvents() const
    {
        int32_t failures = 0;
        const int32_t fired = control<int32_t(int32_t*)>("StandinPlugin_fireEvents")(&failures);
        return {fired, failures};
    }

private:
    static std::string fileName(const std::string& variant) { return variant + ".dll"; }
    // The plug-in folder below the shared directory that the machine's installer key names.
    static std::string rawnFolder()
    {
        char folder[MAX_PATH] = {};
        DWORD size = sizeof folder;
        RegGetValueA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Vantorix\\Common\\Installer", "ZUSHAREDDIR64",
                     RRF_RT_REG_SZ | RRF_SUBKEY_WOW6464KEY, nullptr, folder, &size);
        std::string path(folder);
        if (!path.empty() && path.back() != '\\') path += '\\';
        return path + "rawn\\";
    }

    // A missing control fails the test by the exception, rather than by a call through null.
    template <class Signature> Signature* control(const char* name) const
    {
        auto* function = module_ != nullptr ? GetProcAddress(module_, name) : nullptr;
        if (function == nullptr) throw std::runtime_error(variant_ + " has no control " + name);
        return reinterpret_cast<Signature*>(reinterpret_cast<void (*)()>(function));
    }

    std::string variant_;
    HMODULE module_ = nullptr;
};

} // namespace testsupport
