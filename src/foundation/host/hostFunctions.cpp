#include "foundation/host/hostFunctions.h"

#include "foundation/host/HostFunctionBinding.h"

namespace host {
namespace {

constinit HostFunctionBinding gBindings[] = {
#define ZT_HOST_FUNCTION_BINDING(name, signature) {{}, #name},
    ZT_HOST_FUNCTIONS(ZT_HOST_FUNCTION_BINDING)
#undef ZT_HOST_FUNCTION_BINDING
};

} // namespace

HostAddress resolve(HostFunction function)
{
    return resolveHostFunction(gBindings[static_cast<size_t>(function)]);
}

} // namespace host
