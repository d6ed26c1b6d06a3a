// The explanation-file reader. The input's first line is the code to look for, the rest the
// file. The reader of files finds what the reader of memory finds (a text-mode read changes no
// byte here). A failure leaves the text empty. Over a file without NUL bytes: the memory lines
// give its bytes back in pieces of at most 1023 bytes; a description found is a part of the
// file without trailing line breaks, and written as the only entry of a new file it is found
// there as it stands.
#include "fuzzCheck.h"

#include "zuerr/Status.h"
#include "zuhtl/String.h"
#include "zuxlator/otErrorsParser.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <sys/mman.h>
#include <unistd.h>

namespace {

using fuzzing::check;

constexpr int32_t kResourceNotFound = -52006;
constexpr std::string_view kLineBreaks = "\r\n";

struct Parsed {
    std::string text;
    int32_t code = 0;
};

Parsed parse(std::string_view file, int32_t code)
{
    zuxlator::MemoryExplanationLines lines(file.data(), file.size());
    zuerr::Status status;
    zuhtl::String text;
    zuxlator::parseExplanation(lines, code, text, status);
    return {std::string(text.view()), status.code};
}

// The one file of this process, in memory, which each input overwrites.
class ScratchFile {
public:
    ScratchFile() : descriptor_(memfd_create("explanation", 0)), path_("/proc/self/fd/" + std::to_string(descriptor_))
    {
        check(descriptor_ >= 0, "a file in memory can be made");
    }
    ~ScratchFile() { close(descriptor_); }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    Parsed parse(std::string_view file, int32_t code) const
    {
        check(ftruncate(descriptor_, 0) == 0 &&
                  pwrite(descriptor_, file.data(), file.size(), 0) == static_cast<ssize_t>(file.size()),
              "the file takes the input");
        zuerr::Status status;
        zuhtl::String text;
        zuxlator::parseExplanationFile(path_.c_str(), code, text, status);
        return {std::string(text.view()), status.code};
    }

private:
    int descriptor_;
    std::string path_;
};

void checkPieces(std::string_view file)
{
    zuxlator::MemoryExplanationLines lines(file.data(), file.size());
    std::string joined;
    for (const char* piece = lines.next(); piece != nullptr; piece = lines.next()) {
        const std::string_view bytes(piece);
        check(!bytes.empty() && bytes.size() <= zuxlator::kExplanationLineBytes, "pieces hold 1 to 1023 bytes");
        check(bytes.find('\n') == bytes.npos || bytes.find('\n') == bytes.size() - 1, "a line feed ends its piece");
        joined.append(bytes);
    }
    check(joined == file, "the pieces give the file back");
}

std::string fileOf(int32_t code, std::string_view description)
{
    return "<?xml version=\"1.0\"?>\n<zudocument>\n<zuerror code=\"" + std::to_string(code) + "\">\n" +
           std::string(description) + "\n</zuerror>\n</zudocument>\n";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const fuzzing::Text input(data, size);
    const std::string_view bytes = input.bytes();
    const std::size_t firstLineEnd = bytes.find('\n');
    if (firstLineEnd == bytes.npos) return -1;
    const auto code = static_cast<int32_t>(std::strtol(input.data(), nullptr, 0));
    const std::string_view file = bytes.substr(firstLineEnd + 1);

    const Parsed found = parse(file, code);
    static const ScratchFile scratch;
    const Parsed fromFile = scratch.parse(file, code);
    check(fromFile.code == found.code && fromFile.text == found.text,
          "the file reader finds what the memory one finds");
    if (found.code != 0) {
        check(found.code == kResourceNotFound && found.text.empty(), "a failure is -52006 and leaves no text");
        return 0;
    }
    if (file.find('\0') != file.npos) return 0;
    checkPieces(file);
    if (found.text.empty() || found.text.find_first_not_of(kLineBreaks) == std::string::npos) return 0;
    check(file.find(found.text) != file.npos, "a description is a part of the file");
    check(kLineBreaks.find(found.text.back()) == kLineBreaks.npos, "a description has no trailing line break");
    const Parsed again = parse(fileOf(code, found.text), code);
    check(again.code == 0 && again.text == found.text, "a description written into a new file is found as it stands");
    return 0;
}
