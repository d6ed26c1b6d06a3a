/*
 * Checks how the explanation of a status code is found, at three levels: parseExplanation on lines
 * held in memory, parseExplanationFile on one file, and findExplanation over a language folder and
 * its base folder. The ParseCase rows drive the first level through one parameterised test;
 * document, entryLines and entry build the same markup for the others, and TemporaryFolder puts it
 * on disk. The status is passed in and carried along, so an error already in it stops the work,
 * and several calls on one status can be judged by a single check at the end. Failures are
 * compared as report text, either one quoted member of it or the whole.
 */
#include "zuxlator/otErrorsParser.h"
#include "zuxlator/utils_mbs.h"
#include "zuxlator/zuxlator_internal.h"

#include "reportText.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using testsupport::reportHead;
using testsupport::textOf;
using testsupport::withoutLine;

// Holds no closing tag, so that a row can use it alone and let its text break off in the middle of
// an entry or without a last line feed.
constexpr const char* kHead = "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<zudocument>\n";
constexpr const char* kEnd = "</zudocument>\n";

// A row without an error leaves out the last member. An empty description with error 0 stands both
// for an entry that is empty and for a code that is not found: the parser reports neither.
struct ParseCase {
    const char* what;
    std::string text;
    int32_t code;
    std::string description; // or the debug message of the error
    int32_t error = 0;
};

// GoogleTest finds this overload by the type of its argument and prints the name of the row;
// without it a failure would show the raw bytes of the struct.
void PrintTo(const ParseCase& c, std::ostream* os)
{
    *os << c.what;
}

std::string document(const std::string& body)
{
    return kHead + body + kEnd;
}

class ParseExplanation : public testing::TestWithParam<ParseCase> {};

// A failing row must leave the text empty as well as set the code, so that no half-read body
// reaches the caller.
TEST_P(ParseExplanation, GivesTheBodyOfTheFirstEntryOfTheCode)
{
    const ParseCase& c = GetParam();
    // The length goes along with the pointer because one row holds a NUL byte, where a length
    // found by strlen would end.
    zuxlator::MemoryExplanationLines lines(c.text.data(), c.text.size());
    zuerr::Status status;
    zuhtl::String text;
    zuxlator::parseExplanation(lines, c.code, text, status);
    EXPECT_EQ(status.code, c.error) << textOf(status);
    if (c.error == 0) {
        EXPECT_EQ(std::string(text.view()), c.description);
    } else {
        EXPECT_TRUE(text.empty());
        // The quotes on both sides make the whole message match, not just a part of it. The rest
        // of the report is left open here; ConversionResultIsReported compares it in full.
        EXPECT_NE(textOf(status).find("\"debug\":\"" + c.description + "\""), std::string::npos) << textOf(status);
    }
}

// Longer than two of the pieces that next() hands out: 2500 characters come as 1023, 1023 and 454,
// the last with its line feed. The parser has to join them without adding a line break.
const std::string kLong(2500, 'x');

// Text that does not open with the two expected lines gives no error, just an empty text. Codes
// are read with their base prefix, so "0x1A" is 26 and "010" is 8, not 10. The body
// "\nA\r\n\nB\r\n\r\n" loses the breaks after B and keeps those before it, while a body made of
// nothing but breaks stays whole. Errors come from a code that cannot be read, an entry that is
// still open at the end, even one of another code, and a line that starts with NUL.
INSTANTIATE_TEST_SUITE_P(
    Files, ParseExplanation,
    testing::Values(
        ParseCase{"one entry", document("<zuerror code=\"-200088\">\nNo such task.\n</zuerror>\n"), -200088,
                  "No such task."},
        ParseCase{"declaration in capitals",
                  "<?XML VERSION=\"1.0\"?>\n<ZUDocument>\n<zuerror code=\"1\">\nA\n</zuerror>", 1, "A"},
        ParseCase{"blank first line", "\n" + document("<zuerror code=\"1\">\nA\n</zuerror>\n"), 1, ""},
        ParseCase{"other version", "<?xml version=\"1.1\"?>\n<zudocument>\n<zuerror code=\"1\">\nA\n</zuerror>\n", 1,
                  ""},
        ParseCase{"no document line", "<?xml version=\"1.0\"?>\n<zuerror code=\"1\">\nA\n</zuerror>\n", 1, ""},
        ParseCase{"empty input", "", 1, ""}, ParseCase{"declaration only", "<?xml version=\"1.0\"?>", 1, ""},
        ParseCase{"tag after a space", document(" <zuerror code=\"1\">\nA\n</zuerror>\n"), 1, ""},
        ParseCase{"hexadecimal code", document("<zuerror code=\"0x1A\">\nA\n</zuerror>\n"), 26, "A"},
        ParseCase{"octal code", document("<zuerror code=\"010\">\nA\n</zuerror>\n"), 8, "A"},
        ParseCase{"ten is not octal", document("<zuerror code=\"010\">\nA\n</zuerror>\n"), 10, ""},
        ParseCase{"attributes after the code", document("<zuerror code=\"-5\" lang=\"x\">\nA\n</zuerror>\n"), -5, "A"},
        ParseCase{
            "entries of other codes first",
            document("<zuerror code=\"1\">\nA\n</zuerror>\nfree text\n\n<zuerror code=\"2\">\nB\nC\n</zuerror>\n"), 2,
            "B\nC"},
        ParseCase{"closing tag in capitals", document("<zuerror code=\"1\">\nA\n</ZUERROR>\n"), 1, "A"},
        ParseCase{"first entry of the code wins",
                  document("<zuerror code=\"1\">\n</zuerror>\n<zuerror code=\"1\">\nB\n</zuerror>\n"), 1, ""},
        ParseCase{"trailing line breaks go, inner ones stay",
                  document("<zuerror code=\"1\">\n\nA\r\n\nB\r\n\r\n</zuerror>\n"), 1, "\nA\r\n\nB"},
        ParseCase{"a body of line breaks stays", document("<zuerror code=\"1\">\n\n\n</zuerror>\n"), 1, "\n\n"},
        ParseCase{"markup in a body is text", document("<zuerror code=\"1\">\n<zucomment>&amp;\n</zuerror>\n"), 1,
                  "<zucomment>&amp;"},
        ParseCase{"comment hides an entry",
                  document("<zucomment>\n<zuerror code=\"1\">\nA\n</zuerror>\n</zucomment>\n<zuerror code=\"1\">\nB\n"
                           "</zuerror>\n"),
                  1, "B"},
        ParseCase{"unclosed comment runs to the end", document("<zucomment>\n<zuerror code=\"1\">\nA\n</zuerror>\n"), 1,
                  ""},
        ParseCase{"end of the document", document("</zudocument>\n<zuerror code=\"1\">\nA\n</zuerror>\n"), 1, ""},
        ParseCase{"last line without a line feed", std::string(kHead) + "<zuerror code=\"1\">\nA\n</zuerror>", 1, "A"},
        ParseCase{"long line in pieces", document("<zuerror code=\"1\">\n" + kLong + "\nB\n</zuerror>\n"), 1,
                  kLong + "\nB"},
        ParseCase{"code of letters", document("<zuerror code=\"abc\">\nA\n</zuerror>\n"), 1,
                  "Could not successfully read the status data!", -52006},
        ParseCase{"no code", document("<zuerror code=\"\n"), 1, "Could not successfully read the status data!", -52006},
        ParseCase{"entry of another code left open", document("<zuerror code=\"2\">\nA\n"), 1,
                  "Bad explanation file. Could not find the end of the status code definition !", -52006},
        ParseCase{"wanted entry left open", std::string(kHead) + "<zuerror code=\"1\">\nA\n", 1,
                  "Bad explanation file. Could not find the end of the status code definition !", -52006},
        ParseCase{"line that starts with NUL",
                  document(std::string("\0x\n", 3) + "<zuerror code=\"1\">\nA\n</zuerror>\n"), 1,
                  "Bad explanation file. Unidentified section heading !", -52006}));

// The report carries what sscanf returned, which tells apart the two ways in which no code is
// read.
TEST(ParseExplanation, ConversionResultIsReported)
{
    // Letters where a number is wanted give 0, a failed match. Blanks up to the end of the line
    // give -1, since the input ends before the first conversion.
    const std::pair<std::string, int32_t> cases[] = {{"abc\">", 0}, {"  \n", -1}};
    for (const auto& [rest, converted] : cases) {
        const std::string text = document("<zuerror code=\"" + rest + "\nA\n</zuerror>\n");
        zuxlator::MemoryExplanationLines lines(text.data(), text.size());
        zuerr::Status status;
        zuhtl::String body;
        zuxlator::parseExplanation(lines, 1, body, status);
        EXPECT_EQ(withoutLine(textOf(status)),
                  reportHead("zuapalerr_resourceNotFound", "otErrorsParser") +
                      ",\"zuxlator_debug\":{\"debug\":\"Could not successfully read the status data!\",\"sscanf\":" +
                      std::to_string(converted) + "}}");
    }
}

// The pieces are those that fgets gives with a buffer of 1024: up to 1023 characters, with the
// line feed kept when it fits.
TEST(ParseExplanation, MemoryLinesAreSplitAsATextReadSplitsThem)
{
    // The sizes sit on both sides of the limit. 1023 letters fill a piece, so their line feed
    // comes as a piece of its own; 1022 letters and their line feed fill one exactly. The last
    // line has no line feed at all.
    const std::string text = std::string(1023, 'a') + "\n" + std::string(1022, 'b') + "\nc";
    zuxlator::MemoryExplanationLines lines(text.data(), text.size());
    EXPECT_EQ(std::string(lines.next()), std::string(1023, 'a'));
    EXPECT_EQ(std::string(lines.next()), "\n");
    EXPECT_EQ(std::string(lines.next()), std::string(1022, 'b') + "\n");
    EXPECT_EQ(std::string(lines.next()), "c");
    EXPECT_EQ(lines.next(), nullptr);
    // The end is lasting: asking again after the null gives null again.
    EXPECT_EQ(lines.next(), nullptr);
}

TEST(ParseExplanation, IncomingErrorStopsTheParseAndEmptiesTheText)
{
    const std::string text = document("<zuerror code=\"1\">\nA\n</zuerror>\n");
    zuxlator::MemoryExplanationLines lines(text.data(), text.size());
    zuerr::Status status;
    zuhtl::String body;
    // The body is filled while the status is still clean, and the error is set afterwards. An
    // empty body at the end then proves that the parse cleared it, even though it read nothing.
    ASSERT_TRUE(body.assign("old", status));
    status.fail({-200088, "nZUMSTS::kErrorInvalidTask"});
    zuxlator::parseExplanation(lines, 1, body, status);
    EXPECT_TRUE(body.empty());
    EXPECT_EQ(status.code, -200088);
}

// A folder of its own below the system's temporary folder, removed with what it holds.
class TemporaryFolder {
public:
    // The process id in the name keeps test processes that run side by side apart. What an earlier
    // process of the same id may have left is removed first, because findExplanation reads
    // whatever files it finds. Within one process the name is the same each time, so a test may
    // hold just one such folder at a time.
    TemporaryFolder()
    {
        wchar_t base[MAX_PATH];
        GetTempPathW(MAX_PATH, base);
        path_ = std::filesystem::path(base) / ("zt_explanations_" + std::to_string(GetCurrentProcessId()));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TemporaryFolder()
    {
        // The overload with an error code does not throw when a file cannot be removed; an
        // exception that leaves a destructor would end the whole test program.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would remove the folder while the other object still uses it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The functions under test take paths as char strings. UTF-8 is used in place of
    // path::string(), which would convert to the code page of the system.
    std::string utf8() const { return utf8Of(path_); }

    static std::string utf8Of(const std::filesystem::path& path)
    {
        const std::u8string text = path.u8string();
        // The characters of a u8string are char8_t, which does not convert to char by itself; the
        // bytes are taken over as they are.
        return {reinterpret_cast<const char*>(text.data()), text.size()};
    }

    // Writes the bytes as they stand (binary), in a folder made when missing.
    void write(const std::string& relative, const std::string& bytes) const
    {
        const std::filesystem::path file = path_ / relative;
        // The relative name may hold folders, as in "French\\a.txt", and these have to exist
        // before the stream can create the file.
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement and can be read straight after.
        std::ofstream(file, std::ios::binary) << bytes;
    }

private:
    std::filesystem::path path_;
};

// The lines of one entry; an empty body has no line.
std::string entryLines(int32_t code, const std::string& body)
{
    return "<zuerror code=\"" + std::to_string(code) + "\">\n" + (body.empty() ? "" : body + "\n") + "</zuerror>\n";
}

// A complete file with a single entry, for tests where the content matters less than the place of
// the file.
std::string entry(int32_t code, const std::string& body)
{
    return document(entryLines(code, body));
}

// Returns a copy, since the view points into a text that ends with this function.
std::string parseFile(const std::string& path, int32_t code, zuerr::Status& status)
{
    zuhtl::String text;
    zuxlator::parseExplanationFile(path.c_str(), code, text, status);
    return std::string(text.view());
}

// Reading in text mode turns "\r\n" into "\n", so the body comes out as "A\nB". Lines from memory
// keep the carriage return, as the row about trailing line breaks shows.
TEST(ParseExplanationFile, ReadsInTextMode)
{
    TemporaryFolder folder;
    folder.write("a.txt",
                 "<?xml version=\"1.0\"?>\r\n<zudocument>\r\n<zuerror code=\"1\">\r\nA\r\nB\r\n</zuerror>\r\n");
    // The long line is followed by a "\r\n" of its own, so that joining pieces and converting line
    // ends are tried together.
    folder.write("long.txt", entry(2, kLong + "\r\nend"));
    zuerr::Status status;
    EXPECT_EQ(parseFile(folder.utf8() + "\\a.txt", 1, status), "A\nB");
    EXPECT_EQ(parseFile(folder.utf8() + "\\long.txt", 2, status), kLong + "\nend");
    // One check serves both calls: an error of the first would have stayed in the status and
    // stopped the second.
    EXPECT_EQ(status.code, 0);
}

TEST(ParseExplanationFile, FileThatCannotBeOpenedIsReported)
{
    TemporaryFolder folder;
    // The folder exists but the file does not, so it is the opening that fails. The path holds
    // backslashes, which JSON text has to escape; hence quoted() in the expected report.
    const std::string path = folder.utf8() + "\\missing.txt";
    zuerr::Status status;
    EXPECT_EQ(parseFile(path, 1, status), "");
    EXPECT_EQ(withoutLine(textOf(status)),
              reportHead("zuapalerr_resourceNotFound", "otErrorsParser") +
                  ",\"zuxlator_debug\":{\"debug\":\"Could not open status explanations file\",\"path\":" +
                  testsupport::quoted(path) + "}}");
}

// The language is the index that languageName takes: 0 is English, 1 French, 2 German. It chooses
// the folder below the base.
std::string find(const std::string& base, int32_t code, uint32_t language, zuerr::Status& status)
{
    zuhtl::String text;
    zuxlator::findExplanation(base, code, language, text, status);
    return std::string(text.view());
}

// Code 1 stands in both folders and the French text wins. Code 2 is empty in French, so the base
// folder supplies "Two". Code 3 is found in the base folder alone. Both kinds of file suffix take
// part in each folder.
TEST(FindExplanation, LanguageFolderFirstThenTheBaseFolder)
{
    TemporaryFolder folder;
    folder.write("French\\a.txt", entry(1, "Un"));
    folder.write("French\\b.err", entry(2, ""));
    folder.write("c.txt", document(entryLines(1, "One") + entryLines(2, "Two")));
    folder.write("d.err", entry(3, "Three"));
    const std::string base = folder.utf8();
    zuerr::Status status;
    EXPECT_EQ(find(base, 1, 1, status), "Un");
    // An empty description in the language folder does not count.
    EXPECT_EQ(find(base, 2, 1, status), "Two");
    EXPECT_EQ(find(base, 3, 1, status), "Three");
    EXPECT_EQ(status.code, 0) << textOf(status);
}

TEST(FindExplanation, OnlyRegularTxtAndErrFilesAreRead)
{
    TemporaryFolder folder;
    // Each of these files would answer for code 1 if it were read. The suffix is compared with its
    // case, which rules out "a.TXT" and "d.Err"; "sub.txt" is a folder, so a fitting name is not
    // enough and the search does not go down into it.
    for (const char* name : {"English\\a.TXT", "English\\b.txt.bak", "English\\txt", "English\\sub.txt\\c.txt",
                             "English\\d.Err", "English\\e."}) {
        folder.write(name, entry(1, "Wrong"));
    }
    // Lies in the same folder under a fitting name. Finding it proves that the folder was
    // searched, so that the empty answer for code 1 means something.
    folder.write("English\\f.err", entry(2, "Right"));
    zuerr::Status status;
    EXPECT_EQ(find(folder.utf8(), 1, 0, status), "");
    EXPECT_EQ(find(folder.utf8(), 2, 0, status), "Right");
    EXPECT_EQ(status.code, 0) << textOf(status);
}

// The file with the text stands between two with an empty entry. Whichever order the listing
// gives, an empty entry must neither end the search nor replace a text that was already found.
TEST(FindExplanation, EmptyDescriptionInOneFileLetsTheSearchGoOn)
{
    TemporaryFolder folder;
    folder.write("English\\a.txt", entry(1, ""));
    folder.write("English\\b.txt", entry(1, "Found"));
    folder.write("English\\c.txt", entry(1, ""));
    zuerr::Status status;
    EXPECT_EQ(find(folder.utf8(), 1, 0, status), "Found");
}

TEST(FindExplanation, MissingLanguageFolderIsAnErrorAndTheBaseIsNotSearched)
{
    TemporaryFolder folder;
    // Would answer for code 1 if the search went on to the base folder. A language folder that
    // cannot be opened is an error, unlike one that merely lacks the code.
    folder.write("a.txt", entry(1, "One"));
    const std::string missing = folder.utf8() + "\\German";
    zuerr::Status status;
    EXPECT_EQ(find(folder.utf8(), 1, 2, status), "");
    EXPECT_EQ(withoutLine(textOf(status)),
              reportHead("zuapalerr_resourceNotFound", "zuxlator_internal") +
                  ",\"internal_error\":{\"api\":\"errno\",\"code\":" + std::to_string(ENOENT) +
                  ",\"string\":" + testsupport::quoted(std::strerror(ENOENT)) +
                  "},\"zuxlator_debug\":{\"debug\":\"open dir failed\",\"path\":" + testsupport::quoted(missing) +
                  "}}");
}

TEST(FindExplanation, BrokenFileEndsTheSearch)
{
    TemporaryFolder folder;
    // The open entry is for code 5 while code 1 is asked for: the damage counts even outside the
    // wanted entry. The good entry in the base folder is then not reached.
    folder.write("English\\a.txt", document("<zuerror code=\"5\">\nA\n"));
    folder.write("b.txt", entry(1, "One"));
    zuerr::Status status;
    EXPECT_EQ(find(folder.utf8(), 1, 0, status), "");
    EXPECT_EQ(status.code, -52006);
    EXPECT_NE(textOf(status).find("Could not find the end of the status code definition"), std::string::npos);
}

TEST(FindExplanation, UnknownLanguageSearchesNothing)
{
    TemporaryFolder folder;
    folder.write("a.txt", entry(1, "One"));
    zuerr::Status status;
    // The languages run from 0 to 5, so 6 is the first number without a folder. The base folder
    // holds the code, but it is not searched either.
    EXPECT_EQ(find(folder.utf8(), 1, 6, status), "");
    EXPECT_EQ(withoutLine(textOf(status)),
              reportHead("zuapalerr_invalidParameter", "otErrorsParser") +
                  ",\"zuxlator_debug\":{\"oterrorsparser\":\"invalid language\",\"lang\":6}}");
}

// The listing gives names that, with the folder's path, no entry record can hold: the folder is
// named with many "." steps, which the system folds away.
TEST(FindExplanation, EntryThatCannotBeReadIsReported)
{
    TemporaryFolder folder;
    // With its separator and suffix the name adds 155 characters to the folder's path. That takes
    // the file's path over the limit while the folder can still be opened and listed.
    const std::string name(150, 'n');
    folder.write("English\\" + name + ".txt", entry(1, "One"));
    std::string base = folder.utf8();
    while (base.size() < 3990) base += "\\.";
    // The report names the folder that was being listed, not the file whose path was too long.
    const std::string english = base + "\\English";
    zuerr::Status status;
    EXPECT_EQ(find(base, 1, 0, status), "");
    EXPECT_EQ(withoutLine(textOf(status)),
              reportHead("zuapalerr_resourceNotFound", "otErrorsParser") +
                  ",\"internal_error\":{\"api\":\"errno\",\"code\":" + std::to_string(ENAMETOOLONG) +
                  ",\"string\":" + testsupport::quoted(std::strerror(ENAMETOOLONG)) +
                  "},\"zuxlator_debug\":{\"zuxlator\":\"get file info failed\",\"path\":" +
                  testsupport::quoted(english) + "}}");
}

// The position in the array is the language number used by findExplanation. The encoding number is
// one higher, so 0, English, has encoding 1.
TEST(LanguageOfExplanations, FolderAndEncodingOfEachLanguage)
{
    const std::pair<const char*, int32_t> languages[] = {{"English", 1},  {"French", 2}, {"German", 3},
                                                         {"Japanese", 4}, {"Korean", 5}, {"ChineseS", 6}};
    for (uint32_t i = 0; i < std::size(languages); ++i) {
        zuerr::Status status;
        EXPECT_STREQ(zuxlator::languageName(i, status), languages[i].first);
        EXPECT_EQ(zuxlator::languageEncoding(i, status), languages[i].second);
        EXPECT_EQ(status.code, 0);
    }
    zuerr::Status status;
    // An unknown language is reported, yet the value returned with the error is 1, the same as for
    // English.
    EXPECT_EQ(zuxlator::languageEncoding(255, status), 1);
    EXPECT_EQ(withoutLine(textOf(status)), reportHead("zuapalerr_invalidParameter", "utils_mbs") +
                                               ",\"zuxlator_debug\":{\"oterrorsparser\":\"invalid language\",\"lang\":"
                                               "255}}");
}

} // namespace
