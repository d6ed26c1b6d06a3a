// Entries of a small library reached through a facade. It exports some entries of the sample
// list and leaves others out; a few decoys carry names that a facade must not take for its own.
// Each entry answers with a value that depends on every argument, in its place.

#include <cstdint>
#include <cstring>

namespace {

// The caller's status record as this library sees it.
struct StatusView {
    int32_t code;
    uint32_t capacity;
    void* allocator;
    char* info;
};

int32_t gCount = 0;

} // namespace

extern "C" {

// Eight arguments: four travel in registers, the others on the stack; doubles and integers in
// registers of their own.
__declspec(dllexport) double sample_combine(int32_t a, double b, const char* c, int64_t d, double e, uint8_t f, float g,
                                            StatusView* status)
{
    status->code = a * 1000 + f;
    return b + e * 10 + static_cast<double>(g) * 100 + static_cast<double>(d) * 1000 +
           static_cast<double>(std::strlen(c)) * 100000;
}

__declspec(dllexport) int32_t sample_count()
{
    return ++gCount;
}

__declspec(dllexport) const char* sample_echo(const char* text)
{
    return text;
}

// Decoys: the entry "missing" in another case, and the entry "absent" without its prefix.
__declspec(dllexport) int32_t sample_Missing(int32_t value)
{
    return value;
}

__declspec(dllexport) void absent(StatusView* status)
{
    status->code = -1;
}
}
