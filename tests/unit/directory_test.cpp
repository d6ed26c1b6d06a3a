#include "foundation/base/directory.h"
#include "foundation/base/fileAccess.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr const char* kUtf8Name = "\xC3\xA9\xE6\x97\xA5.err"; // é日.err
constexpr const wchar_t* kWideName = L"\u00E9\u65E5.err";

std::string utf8(const fs::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

fs::path folderPath(const std::wstring& tail)
{
    return fs::temp_directory_path() / (L"ztdir" + std::to_wstring(GetCurrentProcessId()) + tail);
}

// A folder of the test's own below the temporary folder, removed with everything in it.
class TempFolder {
public:
    explicit TempFolder(const std::wstring& tail = L"") : path_(folderPath(tail)) { fs::create_directories(path_); }
    ~TempFolder()
    {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const fs::path& path() const { return path_; }
    std::string utf8Path() const { return utf8(path_); }
    void addFile(const std::wstring& name, const std::string& content = "") const
    {
        std::ofstream(path_ / name, std::ios::binary) << content;
    }

private:
    fs::path path_;
};

struct Seen {
    std::string path;
    std::string extension;
    int32_t isDirectory;
    int32_t isRegularFile;
};

std::map<std::string, Seen> listAll(const std::string& path)
{
    std::map<std::string, Seen> seen;
    foundation::DirectoryRecord dir;
    EXPECT_EQ(foundation::dirOpen(&dir, path.c_str()), 0) << path;
    while (dir.hasNext) {
        foundation::DirectoryEntry entry;
        EXPECT_EQ(foundation::dirReadEntry(&dir, &entry), 0);
        seen[entry.name] = {entry.path, entry.extension, entry.isDirectory, entry.isRegularFile};
        EXPECT_EQ(foundation::dirNext(&dir), 0);
    }
    foundation::dirClose(&dir);
    return seen;
}

TEST(Directory, ListsEveryEntryWithItsKindAndExtension)
{
    TempFolder folder;
    folder.addFile(L"readme");
    folder.addFile(L"a.b.txt");
    folder.addFile(kWideName);
    fs::create_directory(folder.path() / L"sub");
    const std::map<std::string, Seen> seen = listAll(folder.utf8Path());

    ASSERT_EQ(seen.size(), 6u);
    const std::string base = folder.utf8Path() + "\\";
    struct Expected {
        std::string name;
        std::string extension;
        int32_t isDirectory;
        int32_t isRegularFile;
    };
    const Expected expected[] = {{".", "", 1, 0},          {"..", "", 1, 0},         {"readme", "", 0, 1},
                                 {"a.b.txt", "txt", 0, 1}, {kUtf8Name, "err", 0, 1}, {"sub", "", 1, 0}};
    for (const Expected& e : expected) {
        const auto it = seen.find(e.name);
        ASSERT_NE(it, seen.end()) << e.name;
        EXPECT_EQ(it->second.path, base + e.name);
        EXPECT_EQ(it->second.extension, e.extension) << e.name;
        EXPECT_EQ(it->second.isDirectory, e.isDirectory) << e.name;
        EXPECT_EQ(it->second.isRegularFile, e.isRegularFile) << e.name;
    }
}

TEST(Directory, AfterTheEndNextFailsAndTheSearchStaysOpenUntilClosed)
{
    TempFolder folder;
    foundation::DirectoryRecord dir;
    ASSERT_EQ(foundation::dirOpen(&dir, folder.utf8Path().c_str()), 0);
    EXPECT_STREQ(dir.path, folder.utf8Path().c_str()) << "the pattern's tail is taken off again";
    while (dir.hasNext) ASSERT_EQ(foundation::dirNext(&dir), 0);
    errno = 0;
    EXPECT_EQ(foundation::dirNext(&dir), -1);
    EXPECT_EQ(errno, ENOENT);
    EXPECT_NE(dir.search, INVALID_HANDLE_VALUE);
    foundation::dirClose(&dir);
    EXPECT_EQ(dir.search, INVALID_HANDLE_VALUE);
    EXPECT_EQ(dir.path[0], '\0');
    foundation::dirClose(&dir);
    foundation::dirClose(nullptr);
    foundation::DirectoryEntry entry;
    errno = 0;
    EXPECT_EQ(foundation::dirReadEntry(&dir, &entry), -1);
    EXPECT_EQ(errno, ENOENT);
}

struct OpenCase {
    const char* what;
    std::string path;
    bool nullRecord;
    int error;
};

void PrintTo(const OpenCase& c, std::ostream* os)
{
    *os << c.what;
}

class DirectoryOpen : public testing::TestWithParam<OpenCase> {};

TEST_P(DirectoryOpen, FailsWithTheErrorOfItsCause)
{
    const OpenCase& c = GetParam();
    foundation::DirectoryRecord dir;
    errno = 0;
    const char* path = c.path == "<null>" ? nullptr : c.path.c_str();
    EXPECT_EQ(foundation::dirOpen(c.nullRecord ? nullptr : &dir, path), -1);
    EXPECT_EQ(errno, c.error);
}

// 4093 bytes still leave room for the pattern's "\*" (the search then finds nothing); 4094 do not.
INSTANTIATE_TEST_SUITE_P(Causes, DirectoryOpen,
                         testing::Values(OpenCase{"null record", "C:\\", true, EINVAL},
                                         OpenCase{"null path", "<null>", false, EINVAL},
                                         OpenCase{"empty path", "", false, EINVAL},
                                         OpenCase{"missing folder", "C:\\ztNoSuchFolder", false, ENOENT},
                                         OpenCase{"4093 bytes", "C:\\" + std::string(4090, 'a'), false, ENOENT},
                                         OpenCase{"4094 bytes", "C:\\" + std::string(4091, 'a'), false, ENAMETOOLONG}),
                         [](const testing::TestParamInfo<OpenCase>& info) {
                             std::string name = info.param.what;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

TEST(Directory, NullArgumentsAreRefused)
{
    foundation::DirectoryRecord dir;
    foundation::DirectoryEntry entry;
    errno = 0;
    EXPECT_EQ(foundation::dirNext(nullptr), -1);
    EXPECT_EQ(errno, EINVAL);
    errno = 0;
    EXPECT_EQ(foundation::dirReadEntry(nullptr, &entry), -1);
    EXPECT_EQ(errno, EINVAL);
    errno = 0;
    EXPECT_EQ(foundation::dirReadEntry(&dir, nullptr), -1);
    EXPECT_EQ(errno, EINVAL);
}

TEST(Directory, NameOf255BytesFitsTheEntry)
{
    TempFolder folder;
    const std::wstring name(255, L'n');
    folder.addFile(name);
    const std::map<std::string, Seen> seen = listAll(folder.utf8Path());
    EXPECT_EQ(seen.count(std::string(255, 'n')), 1u);
}

TEST(Directory, EntryPathMustLeaveRoomInTheRecord)
{
    // The record keeps the path as given; "\." steps make it long while naming the same folder.
    constexpr std::size_t kLongestPathForOneByteNames = foundation::kDirPathSize - 1 - 3 - 1;
    const std::size_t baseLength = utf8(folderPath(L"")).size();
    const std::wstring parity = (kLongestPathForOneByteNames - baseLength) % 2 != 0 ? L"x" : L"";
    TempFolder folder(parity);
    folder.addFile(L"f");
    std::string path = folder.utf8Path();
    while (path.size() < kLongestPathForOneByteNames) path += "\\.";
    ASSERT_EQ(path.size(), kLongestPathForOneByteNames);

    foundation::DirectoryRecord dir;
    ASSERT_EQ(foundation::dirOpen(&dir, path.c_str()), 0);
    int entries = 0;
    while (dir.hasNext) {
        foundation::DirectoryEntry entry;
        const std::wstring name = dir.findData.cFileName;
        errno = 0;
        if (name.size() == 1) {
            EXPECT_EQ(foundation::dirReadEntry(&dir, &entry), 0);
            EXPECT_EQ(std::string(entry.path).size(), path.size() + 2);
        } else {
            EXPECT_EQ(foundation::dirReadEntry(&dir, &entry), -1);
            EXPECT_EQ(errno, ENAMETOOLONG);
        }
        ++entries;
        ASSERT_EQ(foundation::dirNext(&dir), 0);
    }
    foundation::dirClose(&dir);
    EXPECT_EQ(entries, 3) << ". .. f";
}

TEST(FileAccess, OpensUtf8NamesAsSharedText)
{
    TempFolder folder;
    folder.addFile(kWideName, "first\r\nsecond\r\n");
    const std::string path = folder.utf8Path() + "\\" + kUtf8Name;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(foundation::fileOpenUtf8(path.c_str()), &std::fclose);
    ASSERT_NE(file, nullptr);
    char text[64] = {};
    const std::size_t n = std::fread(text, 1, sizeof text - 1, file.get());
    EXPECT_EQ(std::string(text, n), "first\nsecond\n") << "text mode";

    const HANDLE writer = CreateFileW((folder.path() / kWideName).c_str(), GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_NE(writer, INVALID_HANDLE_VALUE) << "others may write while the file is open";
    if (writer != INVALID_HANDLE_VALUE) CloseHandle(writer);

    EXPECT_EQ(foundation::fileOpenUtf8((folder.utf8Path() + "\\missing.txt").c_str()), nullptr);
}

TEST(FileAccess, ConversionsRoundTripAndRefuseNull)
{
    const char* text = "a\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80";
    const foundation::AllocatedText<wchar_t> wide(foundation::utf8ToWideAlloc(text));
    ASSERT_NE(wide.get(), nullptr);
    EXPECT_EQ(std::wstring(wide.get()), L"a\u00E9\u65E5\U0001F600");
    const foundation::AllocatedText<char> back(foundation::wideToUtf8Alloc(wide.get()));
    ASSERT_NE(back.get(), nullptr);
    EXPECT_STREQ(back.get(), text);
    EXPECT_EQ(foundation::utf8ToWideAlloc(nullptr), nullptr);
    EXPECT_EQ(foundation::wideToUtf8Alloc(nullptr), nullptr);
}

} // namespace
