#pragma once
// Contexts by name: one object per name while anything holds it, shared by every task of that
// remote target or storage location. The default context (the empty name) lives as long as
// the manager.

#include "zuapal/quarks/synchronization.h"
#include "zuerr/Status.h"
#include "zuhtl/NonCopyableT.h"
#include "zuhtl/SharedPtr.h"
#include "zumivraRedir/IContext.h"

#include <boost/unordered_map.hpp>

#include <memory>
#include <string>
#include <utility>

namespace nZUOTAI100 {

class Context final : public zumivraRedir::IContext, zuhtl::NonCopyableT {
public:
    explicit Context(std::string name) : name_(std::move(name)) {}
    const std::string& getName() const override { return name_; }

private:
    std::string name_;
};

class IContextManager {
public:
    virtual ~IContextManager() = default;
    // The context of that name (case counts), made when no holder keeps one; empty on failure.
    virtual zuhtl::SharedPtr<zumivraRedir::IContext> getContext(const std::string& name, zuerr::Status& status) = 0;
};

// Usable only when the status of its construction holds no error.
class ContextManager final : public IContextManager, zuhtl::NonCopyableT {
public:
    explicit ContextManager(zuerr::Status& status);
    ~ContextManager() override;

    zuhtl::SharedPtr<zumivraRedir::IContext> getContext(const std::string& name, zuerr::Status& status) override;

private:
    // Weak, so that a context ends with its last task; an expired entry is replaced on the next request.
    using ContextMap = boost::unordered_map<std::string, zuhtl::WeakPtr<Context>, boost::hash<std::string>>;

    ContextManager(zuerr::PlatformStatusAdapter&& record, zuerr::Status& status);
    zuhtl::SharedPtr<Context> findOrMake(const std::string& name, zuerr::Status& status);

    zuapal::tCriticalSection lock_;
    std::unique_ptr<ContextMap> map_;
    zuhtl::SharedPtr<Context> defaultContext_;
};

} // namespace nZUOTAI100
