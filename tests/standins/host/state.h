#pragma once
// What the stand-in has been told and what it has seen, shared by its parts.

#include <cstdint>

namespace standin {

void countCall();
void countDoubleDisposal();
void countBadHandleUse();
void setLiveHandles(int64_t count);
void countDoublePathDisposal();
void countBadPathUse();
void setLivePaths(int64_t count);

// True when the call is to be refused, using up one refusal.
bool refuseAllocation();
bool refuseResize();

} // namespace standin
