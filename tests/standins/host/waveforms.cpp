// Waveforms: the slots through which the library reads and writes one waveform's samples and
// attributes, and the state that they and the arrays' slots count. Every reference, lock and
// misuse is counted, so that a test can fail on a loan not given back, or given back twice.

#include "waveformObjects.h"

#include "state.h"

#include <cstring>
#include <mutex>

namespace standin::waveforms {
namespace {

// Fills the block's host fields with a value that is not zero, so they do not pass for cleared
// memory.
constexpr uint32_t kHostWordPattern = 0xC0DEC0DE;
// Larger sample memory is refused, so that a count the library should have stopped cannot take
// the machine's memory.
constexpr size_t kLargestSampleBytes = size_t{1} << 28;

} // namespace

// Built on first use, so no other static object can reach it too early. The callers take the lock;
// this function does not.
State& state()
{
    static State instance;
    return instance;
}

MgErr called(StandinWaveformOperation operation)
{
    State& s = state();
    standin::countCall();
    ++s.calls[operation];
    Refusal& refusal = s.refusals[operation];
    // With a countdown of 3, two calls take it to 2 and 1 and return 0, and the third reaches 0
    // and returns the set result. At 0 the first test stops the decrement, so later calls pass.
    if (refusal.countdown == 0 || --refusal.countdown != 0) return 0;
    return refusal.result;
}

// Counts and answers in one step, so that a slot can return it directly.
MgErr misuse()
{
    ++state().misuses;
    return kStandinRefused;
}

MgErr allocate(Waveform& waveform, int32_t samples, int32_t lines)
{
    // A locked waveform must keep its memory, since the block handed out points into it.
    if (waveform.dropped || isLocked(waveform)) return misuse();
    if (samples < 0 || lines < 0) return kStandinRefused;
    // An analog sample takes 8 bytes and a digital one a byte per line: 100 samples come to 800
    // bytes as analog and to 400 as digital with 4 lines.
    const size_t width = waveform.kind == kStandinAnalog ? sizeof(double) : static_cast<size_t>(lines);
    const size_t bytes = static_cast<size_t>(samples) * width;
    // The mapping comes last of the checks and frees the old memory only once the new is ready, so
    // a failure leaves samples, lines and data as they were.
    if (bytes > kLargestSampleBytes || !waveform.memory.map(bytes)) return kStandinRefused;
    waveform.samples = samples;
    waveform.lines = waveform.kind == kStandinAnalog ? 0 : lines;
    ++waveform.allocations;
    return kNoError;
}

// The token is passed in rather than read from the waveform, because an unmarked lock shows the
// caller 0. The data pointer leads to the waveform's own memory, not to a copy.
void describe(const Waveform& waveform, int32_t token, StandinSampleBlock& block)
{
    std::memcpy(block.t0, waveform.t0.data(), sizeof(block.t0));
    block.dt = waveform.dt;
    block.hostWord0 = kHostWordPattern;
    block.accessWord = token;
    block.sampleCount = waveform.samples;
    block.lineCount = waveform.lines;
    block.kind = waveform.kind;
    block.hostWord1 = kHostWordPattern;
    block.data = waveform.memory.data();
    // The low byte of the pattern, 0xDE, fills every byte here.
    std::memset(block.hostBytes, static_cast<int>(kHostWordPattern & 0xFF), sizeof(block.hostBytes));
}

// Only the timing is read back; changes the caller makes to the counts or the kind in the block
// have no effect.
void takeTiming(Waveform& waveform, const StandinSampleBlock& block)
{
    std::memcpy(waveform.t0.data(), block.t0, sizeof(block.t0));
    waveform.dt = block.dt;
}

Attribute* findAttribute(Waveform& waveform, const char* name, int32_t type)
{
    if (name == nullptr) return nullptr;
    const auto found = waveform.attributes.find(name);
    // An attribute held under another type counts as absent, so a number is not read as a text.
    return found == waveform.attributes.end() || found->second.type != type ? nullptr : &found->second;
}

Attribute& setAttribute(Waveform& waveform, const char* name, int32_t type)
{
    Attribute& attribute = waveform.attributes[name];
    // The whole value is replaced, so setting a number under a name that held a text removes the
    // text.
    attribute = Attribute{type, {}, 0, 0.0, 0};
    return attribute;
}

namespace {

// The waveform's slots. The host's own slots that the library never calls stay empty.
void release(Waveform* self)
{
    std::lock_guard hold(state().lock);
    // The slot returns nothing, so a result set for this operation has no effect and the release
    // still takes place.
    called(kStandinRelease);
    // A release too many leaves both counts alone; otherwise it would hide another waveform's
    // missing release in the total.
    if (self->references == 0) {
        ++state().overReleases;
        return;
    }
    --self->references;
    --state().references;
}

MgErr allocateSamples(Waveform* self, int32_t samples)
{
    std::lock_guard hold(state().lock);
    const MgErr result = called(kStandinAllocateSamples);
    // Noted before the refusal, with 0 for the lines that an analog request does not have.
    state().requests.push_back({samples, 0});
    if (result < 0) return result;
    if (self->kind != kStandinAnalog) return kStandinRefused;
    const MgErr allocated = allocate(*self, samples, 0);
    // A failure of the allocation itself comes before a positive result set by the test.
    return allocated != kNoError ? allocated : result;
}

MgErr allocateDigitalSamples(Waveform* self, int32_t samples, int32_t lines, int32_t reserved)
{
    std::lock_guard hold(state().lock);
    const MgErr result = called(kStandinAllocateDigitalSamples);
    state().requests.push_back({samples, lines});
    if (result < 0) return result;
    // The last argument must be 0, and an analog waveform is refused here just as a digital one is
    // in allocateSamples.
    if (self->kind != kStandinDigital || reserved != 0) return kStandinRefused;
    const MgErr allocated = allocate(*self, samples, lines);
    return allocated != kNoError ? allocated : result;
}

MgErr accessSamples(Waveform* self, int32_t mode, StandinSampleBlock* block)
{
    std::lock_guard hold(state().lock);
    const MgErr result = called(kStandinAccessSamples);
    // Kept even when the access is then refused, so a test can see which mode was asked for.
    state().lastAccessMode = mode;
    if (result < 0) return result;
    if (self->dropped || isLocked(*self)) return misuse();
    if ((mode != kAccessRead && mode != kAccessReadWrite) || block == nullptr) return kStandinRefused;
    // Tokens start at 0x100 and are shared with the arrays; 0 is left to mean unlocked.
    self->lockToken = state().nextToken++;
    self->lockedBlock = block;
    self->lockedWithArray = false;
    ++state().locks;
    // The waveform keeps its real token even when the caller is shown 0, so isLocked still holds
    // and a second access is a misuse.
    self->unmarked = state().unmarkedLocks > 0;
    if (self->unmarked) --state().unmarkedLocks;
    describe(*self, self->unmarked ? 0 : self->lockToken, *block);
    return result;
}

MgErr unaccessSamples(Waveform* self, StandinSampleBlock* block)
{
    std::lock_guard hold(state().lock);
    // A negative result does not stop the release: the lock is undone first and the result
    // returned afterwards.
    const MgErr result = called(kStandinUnaccessSamples);
    // The word the caller was shown: 0 for an unmarked lock, the token otherwise.
    const int32_t word = self->unmarked ? 0 : self->lockToken;
    // The block must be the very one the lock was given, not a copy with the same word. A lock
    // taken through the array has to be released there.
    if (block == nullptr || self->lockedWithArray || self->lockToken == 0 || word != block->accessWord ||
        self->lockedBlock != block) {
        ++state().badUnlocks;
        return kStandinRefused;
    }
    takeTiming(*self, *block);
    self->lockToken = 0;
    self->lockedBlock = nullptr;
    self->unmarked = false;
    --state().locks;
    return result;
}

MgErr setStringAttribute(Waveform* self, const char* name, const char* value)
{
    std::lock_guard hold(state().lock);
    const MgErr result = called(kStandinSetStringAttribute);
    if (result < 0) return result;
    if (name == nullptr || value == nullptr) return kStandinRefused;
    setAttribute(*self, name, kStandinText).text = value;
    return result;
}

// A value that does not fit leaves the buffer untouched.
MgErr getStringAttribute(Waveform* self, const char* name, int32_t size, char* buffer)
{
    std::lock_guard hold(state().lock);
    const MgErr result = called(kStandinGetStringAttribute);
    state().lastStringSize = size;
    if (result < 0) return result;
    if (size < 0 || buffer == nullptr) return kStandinRefused;
    const Attribute* attribute = findAttribute(*self, name, kStandinText);
    if (attribute == nullptr) return kStandinNoAttribute;
    // The terminator needs room too: "abc" fits a size of 4 but not 3. In the second case the
    // answer is the same as on success, so the caller learns of it only from its unchanged buffer.
    if (attribute->text.size() + 1 > static_cast<size_t>(size)) return result;
    std::memcpy(buffer, attribute->text.c_str(), attribute->text.size() + 1);
    return result;
}

// The shared body of the numeric and boolean setters. The type and the member pointer must belong
// together, because findAttribute goes by the type while the value sits in the field.
template <typename Value>
MgErr setValue(Waveform* self, StandinWaveformOperation operation, const char* name, int32_t type,
               Value Attribute::*field, Value value)
{
    std::lock_guard hold(state().lock);
    const MgErr result = called(operation);
    if (result < 0) return result;
    if (name == nullptr) return kStandinRefused;
    setAttribute(*self, name, type).*field = value;
    return result;
}

// The reading side of setValue. Out may be wider than the field, which lets a one-byte boolean
// fill a 32-bit word. A null name ends as kStandinNoAttribute through findAttribute.
template <typename Value, typename Out>
MgErr getValue(Waveform* self, StandinWaveformOperation operation, const char* name, int32_t type,
               Value Attribute::*field, Out* out)
{
    std::lock_guard hold(state().lock);
    const MgErr result = called(operation);
    if (result < 0) return result;
    if (out == nullptr) return kStandinRefused;
    const Attribute* attribute = findAttribute(*self, name, type);
    if (attribute == nullptr) return kStandinNoAttribute;
    *out = static_cast<Out>(attribute->*field);
    return result;
}

MgErr setI32Attribute(Waveform* self, const char* name, int32_t value)
{
    return setValue(self, kStandinSetI32Attribute, name, kStandinI32, &Attribute::i32, value);
}

MgErr getI32Attribute(Waveform* self, const char* name, int32_t* value)
{
    return getValue(self, kStandinGetI32Attribute, name, kStandinI32, &Attribute::i32, value);
}

MgErr setF64Attribute(Waveform* self, const char* name, double value)
{
    return setValue(self, kStandinSetF64Attribute, name, kStandinF64, &Attribute::f64, value);
}

MgErr getF64Attribute(Waveform* self, const char* name, double* value)
{
    return getValue(self, kStandinGetF64Attribute, name, kStandinF64, &Attribute::f64, value);
}

MgErr setBoolAttribute(Waveform* self, const char* name, uint8_t value)
{
    return setValue(self, kStandinSetBoolAttribute, name, kStandinBool, &Attribute::boolean, value);
}

// The host answers a boolean in a 32-bit word.
MgErr getBoolAttribute(Waveform* self, const char* name, int32_t* value)
{
    return getValue(self, kStandinGetBoolAttribute, name, kStandinBool, &Attribute::boolean, value);
}

// Slots are found by position: release at 2, allocateSamples at 3, the attributes from 9 to 16,
// digital allocation at 17 and the access pair at 18 and 19. slot drops the signatures, so the
// compiler does not notice two entries exchanged.
const Slot kWaveformTable[] = {
    nullptr,
    nullptr,
    slot(&release),
    slot(&allocateSamples),
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    slot(&setStringAttribute),
    slot(&getStringAttribute),
    slot(&setI32Attribute),
    slot(&getI32Attribute),
    slot(&setF64Attribute),
    slot(&getF64Attribute),
    slot(&setBoolAttribute),
    slot(&getBoolAttribute),
    slot(&allocateDigitalSamples),
    slot(&accessSamples),
    slot(&unaccessSamples),
};

} // namespace

Waveform& newWaveform(int32_t kind)
{
    // Growing a deque at its end does not move its elements, so the references and pointers handed
    // out earlier stay good.
    Waveform& made = state().waveforms.emplace_back();
    made.table = kWaveformTable;
    made.kind = kind;
    return made;
}

} // namespace standin::waveforms
