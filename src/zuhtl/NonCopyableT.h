#pragma once
// Base of classes that have one owner and are handed around by pointer.

namespace zuhtl {

class NonCopyableT {
public:
    NonCopyableT(const NonCopyableT&) = delete;
    NonCopyableT& operator=(const NonCopyableT&) = delete;

protected:
    NonCopyableT() = default;
    ~NonCopyableT() = default;
};

} // namespace zuhtl
