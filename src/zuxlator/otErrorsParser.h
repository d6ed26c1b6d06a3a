#pragma once
// The reader of explanation files: a line-oriented markup of error descriptions, one language
// per folder. Text only: no Windows header, and the reader never looks outside its input.
//
//     <?xml version="1.0" ...
//     <zudocument>
//     <zuerror code="-200088">
//     body lines, taken as they stand
//     </zuerror>
//     <zucomment> ... </zucomment>
//     </zudocument>

#include "zuerr/Status.h"
#include "zuhtl/String.h"

#include <cstddef>
#include <cstdint>

namespace zuxlator {

// Lines are read in pieces of at most this many bytes; a longer line gives several pieces.
inline constexpr std::size_t kExplanationLineBytes = 1023;

// The lines of one explanation file, as a text-mode read delivers them.
class ExplanationLines {
public:
    // The next piece, NUL-terminated, ending after its line feed or after kExplanationLineBytes
    // bytes; null at the end of the input.
    virtual const char* next() = 0;

protected:
    ~ExplanationLines() = default;
};

// Lines over bytes in memory (no line-break translation), split as a text-mode read splits them.
class MemoryExplanationLines final : public ExplanationLines {
public:
    MemoryExplanationLines(const char* data, std::size_t size) : data_(data), size_(size) {}
    const char* next() override;

private:
    const char* data_;
    std::size_t size_;
    std::size_t offset_ = 0;
    char piece_[kExplanationLineBytes + 1] = {};
};

// The body of the first entry of the code, without its trailing line breaks, or the empty text:
// a text without the declaration or the document line is no explanation file and gives nothing.
// Errors (-52006) end the parse and leave the text empty.
void parseExplanation(ExplanationLines& lines, int32_t code, zuhtl::String& text, zuerr::Status& status);
// The same for the file at the UTF-8 path.
void parseExplanationFile(const char* path, int32_t code, zuhtl::String& text, zuerr::Status& status);

// The folder of a language index; an unknown one is -52005 and gives the empty name.
const char* languageName(uint32_t language, zuerr::Status& status);

// -52006 for an entry of a folder listing that cannot be read, with the C library's error.
void reportEntryReadFailure(const char* folder, int error, zuerr::Status& status);
// "internal_error": {"api": "errno", "code", "string"} for a C library's error number.
zuerr::JsonCursor addErrnoError(zuerr::JsonCursor at, int error);

} // namespace zuxlator
