// Paths. They are handles of their own kind, counted like the memory manager's: a path that is
// never destroyed, destroyed twice, or used while unknown or dead shows in the counters.

#include "hostRuntime.h"
#include "state.h"
#include "texts.h"

#include <mutex>
#include <string>
#include <unordered_set>

struct StandinPath {
    std::string text;
    bool isPath;
    bool live;
};

namespace {

class PathRegistry {
public:
    // The path when this run-time made it and it is alive; null after counting the misuse.
    Path live(Path path)
    {
        std::lock_guard hold(lock_);
        if (paths_.contains(path) && path->live) return path;
        standin::countBadPathUse();
        return nullptr;
    }
    Path make()
    {
        std::lock_guard hold(lock_);
        Path path = new StandinPath{{}, false, true};
        paths_.insert(path);
        standin::setLivePaths(++live_);
        return path;
    }
    MgErr destroy(Path path)
    {
        std::lock_guard hold(lock_);
        if (!paths_.contains(path)) {
            standin::countBadPathUse();
            return kArgumentError;
        }
        if (!path->live) {
            standin::countDoublePathDisposal();
            return kArgumentError;
        }
        path->live = false;
        standin::setLivePaths(--live_);
        return kNoError;
    }

    void setConversionResults(MgErr toPath, MgErr toText)
    {
        std::lock_guard hold(lock_);
        toPathResult_ = toPath;
        toTextResult_ = toText;
    }
    MgErr toPathResult()
    {
        std::lock_guard hold(lock_);
        return toPathResult_;
    }
    MgErr toTextResult()
    {
        std::lock_guard hold(lock_);
        return toTextResult_;
    }

    void setApplicationPath(const char* text, MgErr result)
    {
        std::lock_guard hold(lock_);
        applicationPath_ = text == nullptr ? "" : text;
        applicationPathResult_ = result;
    }
    MgErr applicationPath(std::string& text)
    {
        std::lock_guard hold(lock_);
        text = applicationPath_;
        return applicationPathResult_;
    }

private:
    std::mutex lock_;
    // Paths are never freed, so that a destroyed one is still known as one.
    std::unordered_set<Path> paths_;
    int64_t live_ = 0;
    std::string applicationPath_ = "C:\\Host";
    MgErr applicationPathResult_ = kNoError;
    MgErr toPathResult_ = kNoError;
    MgErr toTextResult_ = kNoError;
};

PathRegistry& registry()
{
    static PathRegistry instance;
    return instance;
}

} // namespace

// Turns the path into the not-a-path value; a null path gives a new one.
OTRT_EXPORT Path FNotAPath(Path path)
{
    standin::countCall();
    if (path == nullptr) return registry().make();
    if (Path known = registry().live(path)) {
        known->text.clear();
        known->isPath = false;
    }
    return path;
}

OTRT_EXPORT MgErr FAppPath(Path path)
{
    standin::countCall();
    Path known = registry().live(path);
    if (known == nullptr) return kArgumentError;
    std::string text;
    const MgErr result = registry().applicationPath(text);
    if (result != kNoError) return result;
    known->text = text;
    known->isPath = true;
    return kNoError;
}

// The not-a-path value has no text.
OTRT_EXPORT MgErr FPathToDSString(Path path, UHandle* text)
{
    standin::countCall();
    Path known = registry().live(path);
    if (known == nullptr || text == nullptr || !known->isPath) return kArgumentError;
    return standin::writeText(text, known->text);
}

OTRT_EXPORT MgErr FStringToPath(UHandle text, Path* path)
{
    standin::countCall();
    if (path == nullptr) return kArgumentError;
    if (const MgErr result = registry().toPathResult(); result != kNoError) return result;
    Path known = *path == nullptr ? registry().make() : registry().live(*path);
    if (known == nullptr) return kArgumentError;
    known->text = standin::readText(text);
    known->isPath = true;
    *path = known;
    return kNoError;
}

OTRT_EXPORT MgErr FPathToFileSystemDSString(Path path, UHandle* text)
{
    standin::countCall();
    if (const MgErr result = registry().toTextResult(); result != kNoError) return result;
    Path known = registry().live(path);
    if (known == nullptr || text == nullptr || !known->isPath) return kArgumentError;
    return standin::writeText(text, known->text);
}

OTRT_EXPORT MgErr FDestroyPath(Path path)
{
    standin::countCall();
    return registry().destroy(path);
}

OTRT_EXPORT void StandinSetAppPath(const char* path, MgErr result)
{
    registry().setApplicationPath(path, result);
}

OTRT_EXPORT void StandinSetPathConversionResults(MgErr toPath, MgErr toText)
{
    registry().setConversionResults(toPath, toText);
}
