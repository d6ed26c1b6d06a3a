#include "zudynlib/facade.h"

namespace zudynlib {

void formSymbol(char (&symbol)[kSymbolBufferSize], const SymbolAffixes& affixes, const char* name)
{
    formatBounded(symbol, kSymbolBufferSize, "%s%s%s", affixes.prefix, name, affixes.suffix);
}

void resolveEntryPoints(HMODULE module, const SymbolAffixes& affixes, std::span<const char* const> names,
                        std::span<void*> entries, zuerr::Status& status)
{
    if (status.isError()) return;
    char symbol[kSymbolBufferSize];
    for (std::size_t k = 0; k < names.size(); ++k) {
        formSymbol(symbol, affixes, names[k]);
        // A clean status for each look-up; one that never fails takes no buffer.
        zuerr::Status local;
        entries[k] = getSymbol(module, symbol, local);
        status.mergeFrom(local);
    }
}

void* resolveEntryPoint(HMODULE module, const SymbolAffixes& affixes, const char* name)
{
    if (module == nullptr) return nullptr;
    char symbol[kSymbolBufferSize];
    formSymbol(symbol, affixes, name);
    zuerr::Status local;
    return getSymbol(module, symbol, local);
}

} // namespace zudynlib
