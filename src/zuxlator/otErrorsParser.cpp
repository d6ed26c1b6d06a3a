/*
 * Finds the text of one error code in a line-oriented explanation file. An open file or a block of
 * memory is wrapped as ExplanationLines, and parseDocument pulls pieces from it strictly forward:
 * the declaration, the document line, then entries and comments until the wanted entry, the end
 * tag, the end of the input or an error. The helpers share that one reader, so a line that one of
 * them consumes is gone for its caller. Failures become reports in the caller's status, and
 * parseExplanation then empties the text.
 */
#include "zuxlator/otErrorsParser.h"

#include "foundation/base/fileAccess.h"
#include "zuerr/errors.h"
#include "zuxlator/xlator.h"

#include <cstdio>
#include <cstring>
#include <iterator>
#include <source_location>
#include <string_view>

namespace zuxlator {
namespace {

// Tags are recognised at the start of a line, over their own length, without regard to case.
constexpr std::string_view kDeclarationTag = "<?xml version=\"1.0\"";
constexpr std::string_view kDocumentTag = "<zudocument>";
constexpr std::string_view kDocumentEndTag = "</zudocument>";
// Ends with the opening quote, so the code's digits begin exactly this many bytes into the line.
constexpr std::string_view kEntryTag = "<zuerror code=\"";
constexpr std::string_view kEntryEndTag = "</zuerror>";
constexpr std::string_view kCommentTag = "<zucomment>";
constexpr std::string_view kCommentEndTag = "</zucomment>";

// Indexed by language number, in the order that languageEncoding relies on: 3 is Japanese here and
// encoding index 4 there.
constexpr const char* kLanguageFolders[] = {"English", "French", "German", "Japanese", "Korean", "ChineseS"};
constexpr std::size_t kLongestErrorMessage = 255;

constexpr char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Stops at the line's NUL, which no tag holds.
bool startsWithTag(const char* line, std::string_view tag)
{
    for (std::size_t i = 0; i < tag.size(); ++i) {
        if (lowerAscii(line[i]) != lowerAscii(tag[i])) return false;
    }
    return true;
}

bool isLineBreak(char c)
{
    return c == '\r' || c == '\n';
}

// A body keeps its inner line breaks; one made of nothing else is kept whole.
void trimTrailingLineBreaks(zuhtl::String& text)
{
    std::size_t end = text.size();
    while (end > 0 && isLineBreak(text.c_str()[end - 1])) --end;
    // "abc\n\n" becomes "abc", while "\n\n" brings end to 0 and stays, so such an entry still
    // differs from one that was not found.
    if (end != 0) text.eraseRange(end, text.size());
}

// The default argument is evaluated at the call, so the report carries the place of the failing
// step. The cursor returned is still inside the debug object, where callers add members of their
// own.
zuerr::JsonCursor failParse(zuerr::Status& status, const char* message,
                            std::source_location where = std::source_location::current())
{
    zuerr::JsonCursor at = openDebugObject(status.fail(zuerr::kErrorResourceNotFound, where));
    return jsonAddStringGrowable(at, "debug", message);
}

// Takes over an open file, which must not be null, and closes it at its end; a copy would close it
// a second time.
class FileExplanationLines final : public ExplanationLines {
public:
    explicit FileExplanationLines(std::FILE* file) : file_(file) {}
    ~FileExplanationLines() { std::fclose(file_); }
    FileExplanationLines(const FileExplanationLines&) = delete;
    FileExplanationLines& operator=(const FileExplanationLines&) = delete;

    // fgets keeps the line feed and stores at most kExplanationLineBytes bytes and a NUL. The
    // piece lies in piece_, so it lasts only until the next call.
    const char* next() override { return std::fgets(piece_, sizeof piece_, file_); }

private:
    std::FILE* file_;
    char piece_[kExplanationLineBytes + 1] = {};
};

void skipComment(ExplanationLines& lines)
{
    // A comment without its end tag runs to the end of the input and is no error; entries inside
    // it are passed over.
    for (const char* line = lines.next(); line != nullptr; line = lines.next()) {
        if (startsWithTag(line, kCommentEndTag)) return;
    }
}

// Reads an entry through its closing line. True when the parse ends with it: the entry was the
// wanted one, or an error stands.
bool readEntry(ExplanationLines& lines, const char* opening, int32_t code, zuhtl::String& text, zuerr::Status& status)
{
    int entryCode = 0;
    // opening lies in the reader's buffer, so the code must be read before the next call of
    // next(). "%i" takes the base from the digits: "-200088" is decimal, "0x10" is 16.
    const int converted = std::sscanf(opening + kEntryTag.size(), "%i", &entryCode);
    if (converted < 1) {
        jsonAddInt32Growable(failParse(status, "Could not successfully read the status data!"), "sscanf", converted);
        return true;
    }
    const bool wanted = entryCode == code;
    // An unwanted entry is read through as well, so that parseDocument never takes its body lines
    // for headings.
    for (const char* line = lines.next(); line != nullptr; line = lines.next()) {
        if (startsWithTag(line, kEntryEndTag)) {
            if (!wanted) return false;
            trimTrailingLineBreaks(text);
            return true;
        }
        // The pieces of an overlong line join without a gap, since only its last piece can carry
        // the line feed.
        if (wanted) text.append(std::string_view(line), status);
    }
    // A missing closing line is an error whichever code the entry has, because the search cannot
    // go on behind it.
    failParse(status, "Bad explanation file. Could not find the end of the status code definition !");
    return true;
}

void parseDocument(ExplanationLines& lines, int32_t code, zuhtl::String& text, zuerr::Status& status)
{
    const char* line = lines.next();
    if (line == nullptr || !startsWithTag(line, kDeclarationTag)) return;
    line = lines.next();
    if (line == nullptr || !startsWithTag(line, kDocumentTag)) return;
    for (line = lines.next(); line != nullptr; line = lines.next()) {
        if (startsWithTag(line, kDocumentEndTag)) return;
        if (startsWithTag(line, kEntryTag)) {
            if (readEntry(lines, line, code, text, status)) return;
        } else if (startsWithTag(line, kCommentTag)) {
            skipComment(lines);
        } else if (*line == '\0') {
            // Free text between entries is skipped; a line that starts with a NUL byte is no text.
            failParse(status, "Bad explanation file. Unidentified section heading !");
            return;
        }
    }
}

} // namespace

const char* MemoryExplanationLines::next()
{
    if (offset_ >= size_) return nullptr;
    std::size_t length = 0;
    // A line of 2000 bytes, its line feed included, gives a piece of 1023 bytes and one of 977. A
    // last line without a line feed ends with the data.
    while (length < kExplanationLineBytes && offset_ < size_) {
        const char c = data_[offset_++];
        piece_[length++] = c;
        if (c == '\n') break;
    }
    piece_[length] = '\0';
    return piece_;
}

void parseExplanation(ExplanationLines& lines, int32_t code, zuhtl::String& text, zuerr::Status& status)
{
    text.clear();
    if (status.isError()) return;
    parseDocument(lines, code, text, status);
    // An entry that breaks off has already added lines to text, and these must not pass for a
    // description.
    if (status.isError()) text.clear();
}

void parseExplanationFile(const char* path, int32_t code, zuhtl::String& text, zuerr::Status& status)
{
    text.clear();
    if (status.isError()) return;
    std::FILE* file = foundation::fileOpenUtf8(path);
    if (file == nullptr) {
        jsonAddStringGrowable(failParse(status, "Could not open status explanations file"), "path", path);
        return;
    }
    FileExplanationLines lines(file);
    parseExplanation(lines, code, text, status);
}

const char* languageName(uint32_t language, zuerr::Status& status)
{
    if (language < std::size(kLanguageFolders)) return kLanguageFolders[language];
    zuerr::JsonCursor at = openDebugObject(status.fail(zuerr::kErrorInvalidParameter));
    at = jsonAddStringGrowable(at, "oterrorsparser", "invalid language");
    jsonAddUInt32Growable(at, "lang", language);
    return "";
}

void reportEntryReadFailure(const char* folder, int error, zuerr::Status& status)
{
    zuerr::JsonCursor at = addErrnoError(status.fail(zuerr::kErrorResourceNotFound), error);
    // addErrnoError has closed its own object again, so the debug object lands beside
    // "internal_error" and not inside it.
    at = jsonAddStringGrowable(openDebugObject(at), "zuxlator", "get file info failed");
    jsonAddStringGrowable(at, "path", folder);
}

zuerr::JsonCursor addErrnoError(zuerr::JsonCursor at, int error)
{
    const char* message = std::strerror(error);
    const std::string_view text(message != nullptr ? message : "");
    at = jsonAddStringGrowable(openObject(at, "internal_error"), "api", "errno");
    at = jsonAddInt32Growable(at, "code", error);
    return closeObject(jsonAddStringGrowable(at, "string", text.substr(0, kLongestErrorMessage)));
}

} // namespace zuxlator
