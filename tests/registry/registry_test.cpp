#include "zusysq/stdpath.h"
#include "zusysq/windowsRegistry.h"

#include "zuerr/Status.h"

#include "systemMessage.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

constexpr const wchar_t* kTestValue = L"ZtTestSharedDir";
constexpr DWORD kFileNotFound = 2;
constexpr zuerr::ErrorCode kSomeError{-200088, "nZUMSTS::kErrorInvalidTask"};
constexpr zuerr::ErrorCode kSomeWarning{200010, "nZUMSTS::kWarningSome"};

std::string textOf(const zuerr::Status& status)
{
    return status.text() != nullptr ? status.text() : "";
}

std::string withoutLine(const std::string& text)
{
    static const std::regex line("\"line\":[1-9][0-9]*,");
    EXPECT_TRUE(std::regex_search(text, line)) << text;
    return std::regex_replace(text, line, "\"line\":0,");
}

HKEY openForWriting(uint32_t view)
{
    HKEY key = nullptr;
    const LSTATUS result = RegCreateKeyExW(HKEY_LOCAL_MACHINE, zusysq::kInstallerKey, 0, nullptr, 0,
                                           KEY_ALL_ACCESS | view, nullptr, &key, nullptr);
    EXPECT_EQ(result, ERROR_SUCCESS);
    return key;
}

// One value of the installer key in one view, put back as it was when the guard ends.
class SavedValue {
public:
    SavedValue(uint32_t view, std::wstring name) : key_(openForWriting(view)), name_(std::move(name))
    {
        DWORD size = 0;
        if (RegQueryValueExW(key_, name_.c_str(), nullptr, &type_, nullptr, &size) != ERROR_SUCCESS) return;
        std::vector<BYTE> data(size);
        if (RegQueryValueExW(key_, name_.c_str(), nullptr, &type_, data.data(), &size) == ERROR_SUCCESS) {
            data.resize(size);
            saved_ = std::move(data);
        }
    }
    ~SavedValue()
    {
        if (saved_) {
            RegSetValueExW(key_, name_.c_str(), 0, type_, saved_->data(), static_cast<DWORD>(saved_->size()));
        } else {
            RegDeleteValueW(key_, name_.c_str());
        }
        RegCloseKey(key_);
    }
    SavedValue(const SavedValue&) = delete;
    SavedValue& operator=(const SavedValue&) = delete;

    void set(DWORD type, const void* data, std::size_t size) const
    {
        ASSERT_EQ(
            RegSetValueExW(key_, name_.c_str(), 0, type, static_cast<const BYTE*>(data), static_cast<DWORD>(size)),
            ERROR_SUCCESS);
    }
    // A string value with its terminating NUL.
    void setText(const std::wstring& text) const { set(REG_SZ, text.c_str(), (text.size() + 1) * sizeof(wchar_t)); }

private:
    HKEY key_;
    std::wstring name_;
    DWORD type_ = REG_NONE;
    std::optional<std::vector<BYTE>> saved_;
};

std::string readSharedDir(const wchar_t* name, uint32_t view, zuerr::Status& status)
{
    zuhtl::String text;
    zusysq::readSharedDirValue(name, view, {&text, &status}, status);
    return std::string(text.view());
}

struct ValueCase {
    const char* what;
    std::wstring value;
    std::string directory;
};

void PrintTo(const ValueCase& c, std::ostream* os)
{
    *os << c.what;
}

class SharedDirValue : public testing::TestWithParam<ValueCase> {};

TEST_P(SharedDirValue, IsReadAsUtf8AndTrimmed)
{
    SavedValue value(zusysq::kNativeView, kTestValue);
    value.setText(GetParam().value);
    zuerr::Status status;
    EXPECT_EQ(readSharedDir(kTestValue, zusysq::kNativeView, status), GetParam().directory);
    EXPECT_EQ(status.code, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Values, SharedDirValue,
    testing::Values(ValueCase{"trailing backslash", L"C:\\Shared\\", "C:\\Shared"},
                    ValueCase{"trailing blanks and backslashes", L"C:\\Shared \t\\\\ \\", "C:\\Shared"},
                    ValueCase{"backslashes only", L"\\\\\\", ""},
                    ValueCase{"leading blanks", L"  D:\\Vantorix Shared", "D:\\Vantorix Shared"},
                    ValueCase{"beyond ASCII", L"C:\\caf\u00E9\\\u65E5", "C:\\caf\xC3\xA9\\\xE6\x97\xA5"},
                    ValueCase{"longer than the first query", L"C:\\" + std::wstring(300, L'd'),
                              "C:\\" + std::string(300, 'd')}));

TEST(ReadRegistryString, LongValueComesWithTheSecondQuery)
{
    SavedValue value(zusysq::kNativeView, kTestValue);
    const std::wstring text = L"C:\\" + std::wstring(400, L'x');
    value.setText(text);
    zuerr::Status status;
    zusysq::WideBuffer buffer;
    zusysq::readRegistryString(kTestValue, zusysq::kNativeView, buffer, status);
    ASSERT_EQ(status.code, 0);
    ASSERT_EQ(buffer.size(), text.size() + 1) << "the string with its NUL";
    EXPECT_EQ(std::wstring(buffer.data(), text.size()), text);
    EXPECT_EQ(buffer.data()[text.size()], L'\0');
}

class OddSizedValue : public testing::TestWithParam<std::size_t> {};

// A value of an odd number of bytes must fit the buffer: the system writes every byte.
TEST_P(OddSizedValue, FitsTheBufferWithItsLastByteInAUnitOfItsOwn)
{
    const std::size_t bytes = GetParam();
    std::vector<BYTE> data(bytes);
    for (std::size_t i = 0; i < bytes; ++i) data[i] = static_cast<BYTE>(0x40 + i % 50);
    SavedValue value(zusysq::kNativeView, kTestValue);
    value.set(REG_BINARY, data.data(), data.size());

    zuerr::Status status;
    zusysq::WideBuffer buffer;
    zusysq::readRegistryString(kTestValue, zusysq::kNativeView, buffer, status);
    ASSERT_EQ(status.code, 0);
    ASSERT_GE(buffer.capacity() * sizeof(wchar_t), bytes);
    ASSERT_EQ(buffer.size(), (bytes + 1) / 2);
    const auto* received = reinterpret_cast<const BYTE*>(buffer.data());
    EXPECT_EQ(std::vector<BYTE>(received, received + bytes), data);
    EXPECT_EQ(received[bytes], 0) << "the last unit's spare byte";
}

// 7 bytes come with the first query; 513 need a second one, sized by the system's answer.
INSTANTIATE_TEST_SUITE_P(Sizes, OddSizedValue, testing::Values(7u, 513u, 1025u));

TEST(SharedDir, MissingValueFailsAndLeavesTheTextAsItWas)
{
    zuerr::Status status;
    status.fail(kSomeWarning);
    zuhtl::String text;
    ASSERT_TRUE(text.assign("previous", status));
    zusysq::readSharedDirValue(L"ZtNoSuchValue", zusysq::kNativeView, {&text, &status}, status);
    EXPECT_EQ(status.code, -52006);
    EXPECT_EQ(withoutLine(textOf(status)),
              "{\"error_constant\":\"zuapalerr_resourceNotFound\",\"file\":\"zusysq/stdpath\",\"line\":0,"
              "\"component\":\"zuotai_tt_mbcs\",\"internal_error\":{\"api\":\"win32\",\"code\":2,\"string\":\"" +
                  testsupport::systemMessageJson(kFileNotFound) +
                  "\"},\"zusysq_debug\":{\"desc\":\"RegQueryValue failed\"}}");
    EXPECT_EQ(std::string(text.view()), "previous");
}

TEST(SharedDir, StatusWithAnErrorReadsNothing)
{
    SavedValue value(zusysq::kNativeView, kTestValue);
    value.setText(L"C:\\Shared");
    zuerr::Status status;
    status.fail(kSomeError);
    const std::string before = textOf(status);
    zuhtl::String text;
    zusysq::readSharedDirValue(kTestValue, zusysq::kNativeView, {&text, &status}, status);
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(textOf(status), before);
}

TEST(SharedDir, EachViewHasItsOwnValue)
{
    SavedValue native(zusysq::kNativeView, kTestValue);
    SavedValue wow(zusysq::kView32, kTestValue);
    native.setText(L"C:\\Native");
    wow.setText(L"C:\\Wow");
    zuerr::Status status;
    EXPECT_EQ(readSharedDir(kTestValue, zusysq::kNativeView, status), "C:\\Native");
    EXPECT_EQ(readSharedDir(kTestValue, zusysq::kView32, status), "C:\\Wow");
    EXPECT_EQ(status.code, 0);
}

// The test prefix names a shared directory that holds the rawn folder; decoys of each value in
// the other view must not be read.
TEST(SharedDir, SharedDir64AndSharedDirReadTheirOwnValueInTheirOwnView)
{
    SavedValue decoy32(zusysq::kView32, zusysq::kSharedDir64Value);
    SavedValue decoy64(zusysq::kNativeView, zusysq::kSharedDirValue);
    decoy32.setText(L"C:\\decoy32");
    decoy64.setText(L"C:\\decoy64");
    for (auto* read : {&zusysq::getSharedDir64, &zusysq::getSharedDir}) {
        zuerr::Status status;
        zuhtl::String directory;
        read({&directory, &status}, status);
        ASSERT_EQ(status.code, 0) << textOf(status);
        const std::string path(directory.view());
        EXPECT_TRUE(path.find("decoy") == std::string::npos) << path;
        const DWORD attributes = GetFileAttributesA((path + "\\rawn").c_str());
        EXPECT_NE(attributes, INVALID_FILE_ATTRIBUTES) << path;
        EXPECT_NE(attributes & FILE_ATTRIBUTE_DIRECTORY, 0u) << path;
        EXPECT_NE(path.back(), '\\');
    }
}

// The installer key of the 32-bit view, taken away for one test and put back with its values.
class MissingKey32 {
public:
    MissingKey32()
    {
        HKEY key = openForWriting(zusysq::kView32);
        wchar_t name[16384];
        for (DWORD i = 0;; ++i) {
            DWORD nameLength = sizeof name / sizeof *name;
            DWORD type = 0;
            DWORD size = 0;
            if (RegEnumValueW(key, i, name, &nameLength, nullptr, &type, nullptr, &size) != ERROR_SUCCESS) break;
            std::vector<BYTE> data(size);
            nameLength = sizeof name / sizeof *name;
            RegEnumValueW(key, i, name, &nameLength, nullptr, &type, data.data(), &size);
            values_.push_back({name, type, data});
        }
        RegCloseKey(key);
        deleted_ = RegDeleteKeyExW(HKEY_LOCAL_MACHINE, zusysq::kInstallerKey, KEY_WOW64_32KEY, 0) == ERROR_SUCCESS;
    }
    ~MissingKey32()
    {
        HKEY key = openForWriting(zusysq::kView32);
        for (const Value& value : values_) {
            RegSetValueExW(key, value.name.c_str(), 0, value.type, value.data.data(),
                           static_cast<DWORD>(value.data.size()));
        }
        RegCloseKey(key);
    }
    MissingKey32(const MissingKey32&) = delete;
    MissingKey32& operator=(const MissingKey32&) = delete;

    bool deleted() const { return deleted_; }

private:
    struct Value {
        std::wstring name;
        DWORD type;
        std::vector<BYTE> data;
    };
    std::vector<Value> values_;
    bool deleted_ = false;
};

TEST(SharedDir, MissingKeyFailsInTheKeyOpener)
{
    MissingKey32 missing;
    ASSERT_TRUE(missing.deleted());
    zuerr::Status status;
    zuhtl::String directory;
    zusysq::getSharedDir({&directory, &status}, status);
    EXPECT_EQ(status.code, -52006);
    EXPECT_EQ(withoutLine(textOf(status)),
              "{\"error_constant\":\"zuapalerr_resourceNotFound\",\"file\":\"zusysq/windowsRegistry\",\"line\":0,"
              "\"component\":\"zuotai_tt_mbcs\",\"internal_error\":{\"api\":\"win32\",\"code\":2,\"string\":\"" +
                  testsupport::systemMessageJson(kFileNotFound) +
                  "\"},\"zusysq_debug\":{\"desc\":\"RegOpenKeyEx failed\"}}");
    EXPECT_TRUE(directory.empty());
}

} // namespace
