#include "zuerr/Status.h"
#include "zuerr/json.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <clocale>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace zuerr;

constexpr ptrdiff_t kNull = -1; // an expected position that is no position

// A buffer in the writers' layout around a text.
class Buffer {
public:
    explicit Buffer(std::string_view text, size_t size = 256) : bytes_(size, 'x')
    {
        EXPECT_NE(jsonInitBuffer(bytes_.data(), size, text), nullptr);
    }
    char* data() { return bytes_.data(); }
    char* at(ptrdiff_t offset) { return bytes_.data() + offset; }
    std::string text() const { return bytes_.data(); }
    char back() const { return bytes_.back(); }

private:
    std::vector<char> bytes_;
};

ptrdiff_t offsetIn(const char* text, const char* position)
{
    return position != nullptr ? position - text : kNull;
}

TEST(JsonWriter, MembersFollowEachOtherInCallOrder)
{
    Buffer buffer("{}");
    char* at = jsonAddString(jsonEndOfRoot(buffer.data()), "s", "v");
    at = jsonAddInt32(at, "i", std::numeric_limits<int32_t>::min());
    at = jsonAddUInt32(at, "u", std::numeric_limits<uint32_t>::max());
    ASSERT_NE(at, nullptr);
    EXPECT_EQ(buffer.text(), R"({"s":"v","i":-2147483648,"u":4294967295})");
}

TEST(JsonWriter, CommaGoesWhereTheContainerNeedsOne)
{
    struct Case {
        const char* text;
        ptrdiff_t cursor;
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        {"{}", 0, "k", R"({"k":1})"},
        {"{}", 1, "k", R"({"k":1})"},
        {R"({"a":2})", 0, "k", R"({"k":1,"a":2})"},
        {R"({"a":2})", 6, "k", R"({"a":2,"k":1})"},
        {R"({"a":2,"b":3})", 6, "k", R"({"a":2,"k":1,"b":3})"},
        {R"({"o":{}})", 6, "k", R"({"o":{"k":1}})"},
        {"[ ]", 2, nullptr, "[ 1]"},
        {"[ ]", 0, nullptr, "[1 ]"},
        {"[ 2]", 0, nullptr, "[1, 2]"},
        {"[2]", 2, nullptr, "[2,1]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.cursor));
        Buffer buffer(c.text);
        EXPECT_NE(jsonAddInt32(buffer.at(c.cursor), c.key, 1), nullptr);
        EXPECT_EQ(buffer.text(), c.expected);
    }
}

TEST(JsonWriter, ContainersGiveThePlaceAfterTheirClosingBracket)
{
    Buffer buffer("{}");
    char* object = jsonAddObject(jsonEndOfRoot(buffer.data()), "o");
    ASSERT_NE(object, nullptr);
    char* array = jsonAddArray(object - 1, "a");
    ASSERT_NE(array, nullptr);
    char* element = jsonAddString(array - 1, nullptr, "x");
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(*element, ']');
    // One step leaves the array, a second one the object.
    EXPECT_NE(jsonAddInt32(element + 2, "n", 2), nullptr);
    EXPECT_EQ(buffer.text(), R"({"o":{"a":["x"]},"n":2})");
}

TEST(JsonWriter, EscapesControlBytesQuotesAndBackslashes)
{
    Buffer buffer("{}");
    const std::string value = std::string("\t\"\\\x01\x7f\b\f\n\r/\xc3\xa9") + '\0' + "end";
    EXPECT_NE(jsonAddString(jsonEndOfRoot(buffer.data()), "k\"\x1f", value), nullptr);
    EXPECT_EQ(buffer.text(), R"({"k\"\u001f":"\t\"\\\u0001\u007f\b\f\n\r/)"
                             "\xc3\xa9"
                             R"(\u0000end"})");
}

TEST(JsonWriter, RefusesWhatDoesNotFitAndLeavesTheTextAsItWas)
{
    // 12 bytes hold "{}", its NUL, 8 bytes of room and the sentinel.
    Buffer exact("{}", 12);
    char* at = jsonAddInt32(jsonEndOfRoot(exact.data()), "ab", 123);
    ASSERT_NE(at, nullptr);
    EXPECT_EQ(exact.text(), R"({"ab":123})");
    EXPECT_EQ(exact.back(), kJsonSentinel);
    EXPECT_EQ(jsonAddInt32(at, "c", 1), nullptr);
    EXPECT_EQ(exact.text(), R"({"ab":123})");

    Buffer short1("{}", 11);
    EXPECT_EQ(jsonAddInt32(jsonEndOfRoot(short1.data()), "ab", 123), nullptr);
    EXPECT_EQ(short1.text(), "{}");

    EXPECT_EQ(jsonAddString(nullptr, "k", "v"), nullptr);
    EXPECT_EQ(jsonMakeRoom(nullptr, 1), nullptr);
    EXPECT_FALSE(jsonAddStringGrowable(JsonCursor{}, "k", "v"));
}

TEST(JsonWriter, InitBufferLaysOutTextZerosAndSentinel)
{
    std::vector<char> bytes(8, 'x');
    EXPECT_EQ(jsonInitBuffer(bytes.data(), bytes.size(), "{}"), bytes.data() + 1);
    EXPECT_EQ(bytes, (std::vector<char>{'{', '}', 0, 0, 0, 0, 0, 'J'}));
    EXPECT_NE(jsonInitBuffer(bytes.data(), bytes.size(), "123456"), nullptr);
    EXPECT_EQ(jsonInitBuffer(bytes.data(), bytes.size(), "1234567"), nullptr);
}

TEST(JsonGrowableWriter, GrowsTheStatusBufferAndWritesAtTheSamePlace)
{
    Status status;
    status.clear();
    const JsonCursor first = jsonAddStringGrowable(status.endOfRoot(), "a", "1");
    ASSERT_TRUE(first);
    const std::string longValue(600, 'x');
    // At the opening brace: the new member goes first.
    const JsonCursor at = jsonAddStringGrowable({status.info, &growStatusJson, &status}, "long", longValue);
    ASSERT_TRUE(at);
    EXPECT_EQ(status.capacity, 1024u);
    EXPECT_EQ(std::string(status.text()), R"({"long":")" + longValue + R"(","a":"1"})");
    EXPECT_EQ(at.position, status.info + 10 + longValue.size()); // on the comma after the new value
    EXPECT_EQ(status.info[1023], kJsonSentinel);
}

TEST(JsonGrowableWriter, ElementOpenedAcrossAGrowthIsWrittenInTheNewBuffer)
{
    Status status;
    status.clear();
    JsonCursor at = jsonAddStringGrowable(status.endOfRoot(), "pad", std::string(490, 'p'));
    at = jsonAddArrayGrowable(at, "list");
    ASSERT_TRUE(at);
    ASSERT_EQ(std::strlen(status.text()), 510u); // the 512-byte buffer is full
    const char* before = status.info;

    JsonCursor inside = jsonOpenObjectElement({at.position - 1, at.grow, at.context});
    ASSERT_TRUE(inside);
    EXPECT_NE(status.info, before);
    EXPECT_EQ(*inside.position, '}');
    inside = jsonAddInt32Growable(inside, "k", 1);
    ASSERT_TRUE(inside);
    ++inside.position;
    EXPECT_TRUE(jsonAddInt32Growable(inside, nullptr, 2));
    EXPECT_EQ(std::string(status.text()), R"({"pad":")" + std::string(490, 'p') + R"(","list":[{"k":1},2]})");
}

int growCalls = 0;

char* refuseToGrow(char*, void*)
{
    ++growCalls;
    return nullptr;
}

// Claims to grow but adds no room.
char* growNothing(char* position, void*)
{
    ++growCalls;
    return position;
}

TEST(JsonGrowableWriter, EndsWhenGrowthIsRefusedOrGivesNoRoom)
{
    for (const JsonGrow grow : {&refuseToGrow, &growNothing}) {
        growCalls = 0;
        Buffer buffer("{}", 8);
        const JsonCursor at = jsonAddStringGrowable({jsonEndOfRoot(buffer.data()), grow, nullptr}, "key", "value");
        EXPECT_FALSE(at);
        EXPECT_EQ(at.grow, grow);
        EXPECT_EQ(growCalls, 1);
        EXPECT_EQ(buffer.text(), "{}");
    }
}

TEST(JsonReader, DescribesEachKindOfValue)
{
    struct Case {
        const char* text;
        uint32_t kind;
        uint64_t length;
        uint32_t fraction;
        ptrdiff_t end;
    };
    const Case cases[] = {
        {R"("ab\"c" x)", kJsonString, 5, 0, 7},
        {"-12.5e+3,", kJsonNumber, 8, 1, 8},
        {"12}", kJsonNumber, 2, 0, 2},
        {"3E7", kJsonNumber, 3, 1, 3},
        {"0.5", kJsonNumber, 3, 1, 3},
        {"-0", kJsonNumber, 2, 0, 2},
        {R"({"a":[1,{}]} x)", kJsonObject, 12, 0, 12},
        {"[ ]", kJsonArray, 3, 0, 3},
        {"null,", kJsonNull, 4, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        JsonValue value;
        EXPECT_EQ(offsetIn(c.text, jsonParseValue(c.text, &value)), c.end);
        EXPECT_EQ(value.kind, c.kind);
        EXPECT_EQ(value.start, c.kind == kJsonString ? c.text + 1 : c.text);
        EXPECT_EQ(value.length, c.length);
        EXPECT_EQ(value.fraction, c.fraction);
    }
    JsonValue truth;
    EXPECT_NE(jsonParseValue("true", &truth), nullptr);
    EXPECT_EQ(truth.kind, kJsonBoolean);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(truth.start), 1u);
    EXPECT_NE(jsonParseValue("false", &truth), nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(truth.start), 0u);
}

TEST(JsonReader, ReportsWhereAndWhyItFails)
{
    struct Case {
        const char* text;
        uint64_t code;
        ptrdiff_t at;
    };
    const Case cases[] = {
        {R"("abc)", kJsonBadString, 4},
        {"\"a\x01\"", kJsonBadString, 2},
        {R"({"a":1)", kJsonUnterminatedObject, 6},
        {R"({"a":)", kJsonUnterminatedObject, 5},
        {"{", kJsonUnterminatedObject, 1},
        {"[1,2", kJsonUnterminatedArray, 4},
        {"[", kJsonUnterminatedArray, 1},
        {R"({"a" 1})", kJsonMissingColon, 5},
        {R"({"a":1 "b":2})", kJsonMissingSeparator, 7},
        {"[1 2]", kJsonMissingSeparator, 3},
        {"[1}", kJsonMissingSeparator, 2},
        {R"("a\x")", kJsonBadEscape, 2},
        {R"("\u12g4")", kJsonBadEscape, 1},
        {R"("\u12)", kJsonBadEscape, 1},
        {R"({"a":1,})", kJsonTrailingComma, 7},
        {"[1, ]", kJsonTrailingComma, 4},
        {"x", kJsonBadValue, 0},
        {"", kJsonBadValue, 0},
        {"-", kJsonBadValue, 1},
        {"1.", kJsonBadValue, 2},
        {"1e+", kJsonBadValue, 3},
        {"[tru]", kJsonBadValue, 4},
        {"{1:2}", kJsonBadValue, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        JsonValue value;
        value.kind = kJsonObject;
        EXPECT_EQ(jsonParseValue(c.text, &value), nullptr);
        EXPECT_EQ(value.kind, kJsonFailure);
        EXPECT_EQ(value.length, c.code);
        EXPECT_EQ(offsetIn(c.text, value.start), c.at);
    }
}

TEST(JsonReader, FollowsDeepNestingUpToItsLimit)
{
    constexpr size_t kDeepest = 1024;
    const std::string deepest = std::string(kDeepest, '[') + std::string(kDeepest, ']');
    EXPECT_EQ(jsonEndOfRoot(deepest.c_str()), deepest.c_str() + deepest.size() - 1);

    const std::string deeper = std::string(kDeepest + 1, '[') + std::string(kDeepest + 1, ']');
    JsonValue value;
    EXPECT_EQ(jsonParseValue(deeper.c_str(), &value), nullptr);
    EXPECT_EQ(value.length, kJsonTooDeep);
    EXPECT_EQ(value.start, deeper.c_str() + kDeepest);
}

// Puts each text right before a page that may not be read, so that a read past its NUL faults.
class GuardedText {
public:
    GuardedText()
    {
        SYSTEM_INFO info;
        GetSystemInfo(&info);
        page_ = info.dwPageSize;
        base_ = static_cast<char*>(VirtualAlloc(nullptr, 2 * page_, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
        DWORD old = 0;
        EXPECT_TRUE(VirtualProtect(base_ + page_, page_, PAGE_NOACCESS, &old));
    }
    ~GuardedText() { VirtualFree(base_, 0, MEM_RELEASE); }
    GuardedText(const GuardedText&) = delete;
    GuardedText& operator=(const GuardedText&) = delete;

    const char* place(std::string_view text)
    {
        char* start = base_ + page_ - text.size() - 1;
        std::memcpy(start, text.data(), text.size());
        start[text.size()] = '\0';
        return start;
    }

private:
    size_t page_ = 0;
    char* base_ = nullptr;
};

TEST(JsonReader, NeverReadsPastTheEndOfTheText)
{
    const std::string_view texts[] = {
        R"({"a":[1,-2.5e+3,true,false,null,{"b":"x\u00e9\ud83d\ude00\n"}],"b":2})",
        R"({"a\u0062" : 1 , "b":[ "\"" , "\\" ] })",
        R"(["\u12","\ud83d\u","\)",
        R"({"translator":"mvlator_zumivra","translator_info":{"ordered_data":[{"type":"usage"}]}})",
    };
    GuardedText guarded;
    for (const std::string_view text : texts) {
        for (size_t length = 0; length <= text.size(); ++length) {
            const char* placed = guarded.place(text.substr(0, length));
            JsonValue value;
            if (jsonParseValue(placed, &value) != nullptr && value.kind == kJsonString) {
                std::string out(value.length + 1, '\0');
                jsonUnescapeInto(value.start, value.length, out.data());
            }
            jsonFindMember(placed, "b");
            jsonFindMember(placed, "ordered_data");
            jsonEndOfRoot(placed);
            jsonFirstArrayElement(placed);
            jsonExpectComma(placed);
            jsonParseInt(placed);
        }
    }
}

TEST(JsonReader, FindsMembersByTheirUnescapedKeyExactly)
{
    struct Case {
        const char* object;
        std::string_view key;
        ptrdiff_t value;
    };
    const Case cases[] = {
        {R"({"a":1,"b":2})", "b", 11},       {R"({"a":1,"b":2})", "a", 5},
        {R"({"a":1,"b":2})", "A", kNull},    {R"({"a":1,})", "b", kNull},
        {R"({"a":[1,"b":2]})", "b", kNull},  {R"({"\u0062":5})", "b", 10},
        {R"({"\u00e9":1})", "\xc3\xa9", 10}, {R"({"a\"b":1})", "a\"b", 8},
        {R"({"o":{"b":1},"b":2})", "b", 17}, {R"( { "b" : 3 })", "b", 9},
        {R"({"ab":1})", "a", kNull},         {R"({"a":1})", "ab", kNull},
        {R"([{"b":1}])", "b", kNull},        {R"({})", "b", kNull},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.object) + " key " + std::string(c.key));
        EXPECT_EQ(offsetIn(c.object, jsonFindMember(c.object, c.key)), c.value);
    }
}

TEST(JsonReader, UnescapesIntoUtf8)
{
    struct Case {
        const char* body;
        size_t n;
        bool whole;
        std::string expected; // the output, also when it stops early
    };
    const Case cases[] = {
        {R"(\ud83d\ude00)", 12, true, "\xF0\x9F\x98\x80"},
        {R"(a\u00e9\u20AC)", 13, true, "a\xC3\xA9\xE2\x82\xAC"},
        {R"(\"\\\/\b\f\n\r\t)", 16, true, "\"\\/\b\f\n\r\t"},
        {R"(ab\ud83d)", 8, false, "ab"},
        {R"(\ud83dxxxxxx)", 12, false, ""},
        {R"(x\u0000y)", 8, false, "x"},
        {R"(ab\u1234)", 5, false, "ab"},
        {R"(ab\q)", 4, false, "ab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        std::string out(c.n + 1, 'x');
        char* end = jsonUnescapeInto(c.body, c.n, out.data());
        EXPECT_EQ(end != nullptr, c.whole);
        EXPECT_EQ(std::string(out.c_str()), c.expected);
        if (end != nullptr) {
            EXPECT_EQ(end, out.data() + c.expected.size());
        }
    }
}

TEST(JsonReader, ReadsIntegersAsPercentIAndTruncatesFractions)
{
    struct Case {
        const char* text;
        int32_t value;
    };
    const Case cases[] = {
        {"12", 12},
        {"12.9", 12},
        {"-12.9", -12},
        {"010", 8},
        {"-010", -8},
        {"09", 0},
        {" \t7}", 7},
        {"1e2", 100},
        {"2147483648", std::numeric_limits<int32_t>::max()},
        {"-99999999999", std::numeric_limits<int32_t>::min()},
        {"1e10", std::numeric_limits<int32_t>::max()},
        {R"("12")", 0},
        {"[1]", 0},
        {"x", 0},
        {"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(jsonParseInt(c.text), c.value);
    }
    EXPECT_EQ(jsonParseInt(nullptr), 0);
}

TEST(JsonReader, ReadsFractionsInACommaLocale)
{
    if (std::setlocale(LC_NUMERIC, "German_Germany.1252") == nullptr) GTEST_SKIP() << "no German locale";
    const int32_t fraction = jsonParseInt("12.9");
    const int32_t exponent = jsonParseInt("2.5e1");
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(fraction, 12);
    EXPECT_EQ(exponent, 25);
}

TEST(JsonReader, FindsRootsElementsAndCommas)
{
    const struct {
        const char* text;
        ptrdiff_t end;
    } roots[] = {{R"({"a":1})", 6}, {"[1,2] x", 4}, {" {}", kNull}, {R"({"a":)", kNull}, {R"("s")", kNull}};
    for (const auto& c : roots) EXPECT_EQ(offsetIn(c.text, jsonEndOfRoot(c.text)), c.end) << c.text;
    EXPECT_EQ(jsonEndOfRoot(static_cast<const char*>(nullptr)), nullptr);

    const struct {
        const char* text;
        ptrdiff_t first;
    } arrays[] = {{" [ 1,2]", 3}, {"[]", kNull}, {"[ ]", kNull}, {"{}", kNull}, {"[", kNull}};
    for (const auto& c : arrays) EXPECT_EQ(offsetIn(c.text, jsonFirstArrayElement(c.text)), c.first) << c.text;

    EXPECT_EQ(offsetIn(" , x", jsonExpectComma(" , x")), 3);
    EXPECT_EQ(jsonExpectComma("x,"), nullptr);
}

} // namespace
