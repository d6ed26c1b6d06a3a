#include "zuadeutils/sessionClass.h"

#include "foundation/host/hostModule.h"
#include "zuadeutils/StaticOtString.h"

namespace zuadeutils {
namespace {

using IsUdrClassRegistered = int32_t(OtString typeName, OtString className, int32_t classKind);
constexpr const char* kIsUdrClassRegistered = "OMIsUdrClassRegistered";

constinit StaticOtString gSessionTypeName{"ZUKex"};
constinit StaticOtString gUdrTypeName{"Types.udr"};
constinit StaticOtString gSessionClassName{"Task"};

} // namespace

OtString sessionTypeName()
{
    return gSessionTypeName.handle();
}

OtString udrSessionTypeName()
{
    return gUdrTypeName.handle();
}

OtString sessionClassName()
{
    return gSessionClassName.handle();
}

bool isUdrSessionClass()
{
    auto* registered = host::findOptionalFunction<IsUdrClassRegistered>(kIsUdrClassRegistered);
    return registered != nullptr && registered(udrSessionTypeName(), sessionClassName(), kSessionClassKind) != 0;
}

} // namespace zuadeutils
