#include "zuxlator/zuxlator_internal.h"

#include "foundation/base/directory.h"
#include "zuerr/errors.h"
#include "zuxlator/otErrorsParser.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace zuxlator {
namespace {

// The head of the list: constant-initialised, so that entries of any file can link themselves
// while the static objects are built.
constinit LocalXlatorRegistration gLocalXlators{&gLocalXlators, &gLocalXlators, nullptr, nullptr, nullptr};

constexpr const char* kExplanationExtensions[] = {"txt", "err"};

struct FreeBlock {
    void operator()(void* block) const noexcept { std::free(block); }
};

bool isExplanationFile(const foundation::DirectoryEntry& entry)
{
    if (entry.isRegularFile == 0) return false;
    for (const char* extension : kExplanationExtensions) {
        if (std::strcmp(entry.extension, extension) == 0) return true;
    }
    return false;
}

// Parses the folder's explanation files until one describes the code or an error stands.
void searchListing(foundation::DirectoryRecord& dir, foundation::DirectoryEntry& entry, const char* folder,
                   int32_t code, zuhtl::String& text, zuerr::Status& status)
{
    while (dir.hasNext != 0 && !status.isError()) {
        if (foundation::dirReadEntry(&dir, &entry) != 0) {
            reportEntryReadFailure(folder, errno, status);
            return;
        }
        if (isExplanationFile(entry)) {
            parseExplanationFile(entry.path, code, text, status);
            if (status.isError() || !text.empty()) return;
        }
        // A listing that cannot go on ends the search of this folder, without an error.
        if (foundation::dirNext(&dir) != 0) return;
    }
}

} // namespace

LocalXlatorEntry::LocalXlatorEntry(const char* name, const char* context, LocalXlatorCreateFn create)
    : LocalXlatorRegistration{&gLocalXlators, gLocalXlators.previous, name, context, create}
{
    gLocalXlators.previous->next = this;
    gLocalXlators.previous = this;
}

LocalXlatorEntry::~LocalXlatorEntry()
{
    previous->next = next;
    next->previous = previous;
}

const LocalXlatorRegistration* findLocalXlator(std::string_view name)
{
    for (const LocalXlatorRegistration* entry = gLocalXlators.next; entry != &gLocalXlators; entry = entry->next) {
        if (name == entry->name) return entry;
    }
    return nullptr;
}

void findExplanation(std::string_view base, int32_t code, uint32_t language, zuhtl::String& text, zuerr::Status& status)
{
    text.clear();
    zuhtl::String folder;
    folder.assign(base, status);
    folder.append('\\', status);
    folder.append(languageName(language, status), status);
    if (status.isError()) return;
    findExplanationInFolder(folder.c_str(), code, text, status);
    if (status.isError() || !text.empty()) return;
    folder.assign(base, status);
    findExplanationInFolder(folder.c_str(), code, text, status);
}

void findExplanationInFolder(const char* folder, int32_t code, zuhtl::String& text, zuerr::Status& status)
{
    text.clear();
    if (status.isError()) return;
    const std::unique_ptr<foundation::DirectoryRecord, FreeBlock> dir(
        static_cast<foundation::DirectoryRecord*>(std::malloc(sizeof(foundation::DirectoryRecord))));
    const std::unique_ptr<foundation::DirectoryEntry, FreeBlock> entry(
        static_cast<foundation::DirectoryEntry*>(std::malloc(sizeof(foundation::DirectoryEntry))));
    if (dir == nullptr || entry == nullptr) {
        jsonAddStringGrowable(openDebugObject(status.fail(zuerr::kErrorMemoryFull)), "zuxlator",
                              "failed to allocate memory");
        return;
    }
    dir->hasNext = 0;
    dir->search = INVALID_HANDLE_VALUE;
    if (foundation::dirOpen(dir.get(), folder) != 0) {
        const int error = errno; // before the report allocates
        zuerr::JsonCursor at = addErrnoError(status.fail(zuerr::kErrorResourceNotFound), error);
        at = jsonAddStringGrowable(openDebugObject(at), "debug", "open dir failed");
        jsonAddStringGrowable(at, "path", folder);
        return;
    }
    searchListing(*dir, *entry, folder, code, text, status);
    foundation::dirClose(dir.get());
}

} // namespace zuxlator
