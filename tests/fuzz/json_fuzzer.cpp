// The JSON reader and writer. A container that the reader accepts, walked through the reader's
// entries and written again through the writers (appending each value at the closing bracket,
// or putting each before the others at the opening one), reads back as the same tree; lookup
// finds the first member of each key; any text written as a string or a key reads back as
// itself; a refusal points into the text.
#include "fuzzCheck.h"

#include "zuerr/Status.h"
#include "zuerr/json.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using fuzzing::check;
using namespace zuerr;

// A value in the terms that the writers can give back: a string by its bytes, a number by the
// 32-bit integer that jsonParseInt reads from it, a literal (no writer has one) by its text as a
// string. Array elements have empty keys.
struct Node {
    enum class Kind { kString, kNumber, kArray, kObject };
    Kind kind = Kind::kString;
    std::string text;
    int32_t number = 0;
    std::vector<std::pair<std::string, Node>> members;

    bool isContainer() const { return kind == Kind::kArray || kind == Kind::kObject; }
    bool operator==(const Node&) const = default;
};

const char* skipWhitespace(const char* p)
{
    while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n') ++p;
    return p;
}

// The bytes of a string body; none when they hold an escape that gives no UTF-8 text.
std::optional<std::string> unescaped(const JsonValue& string)
{
    std::string bytes(string.length + 1, '\0');
    const char* end = jsonUnescapeInto(string.start, string.length, bytes.data());
    if (end == nullptr) return std::nullopt;
    bytes.resize(static_cast<std::size_t>(end - bytes.data()));
    return bytes;
}

std::optional<Node> readValue(const char* text);

// The members of an accepted object, each checked against jsonFindMember.
bool readMembers(const char* object, Node& node)
{
    const char* p = skipWhitespace(object + 1);
    while (*p != '}') {
        JsonValue key;
        const char* afterKey = jsonParseValue(p, &key);
        check(afterKey != nullptr && key.kind == kJsonString, "an accepted object's keys are strings");
        std::optional<std::string> name = unescaped(key);
        if (!name) return false;
        p = skipWhitespace(afterKey);
        check(*p == ':', "a colon follows each key");
        const char* value = skipWhitespace(p + 1);
        std::optional<Node> member = readValue(value);
        if (!member) return false;
        bool seen = false;
        for (const auto& earlier : node.members) seen = seen || earlier.first == *name;
        if (!seen) check(jsonFindMember(object, *name) == value, "lookup finds the first member of a key");
        node.members.emplace_back(std::move(*name), std::move(*member));
        const char* after = jsonParseValue(value, nullptr);
        const char* next = jsonExpectComma(after);
        p = next != nullptr ? next : skipWhitespace(after);
    }
    return true;
}

bool readElements(const char* array, Node& node)
{
    for (const char* p = jsonFirstArrayElement(array); p != nullptr;) {
        std::optional<Node> element = readValue(p);
        if (!element) return false;
        node.members.emplace_back(std::string(), std::move(*element));
        p = jsonExpectComma(jsonParseValue(p, nullptr));
    }
    return true;
}

// The tree of an accepted value; none when it holds a string the writers cannot write.
std::optional<Node> readValue(const char* text)
{
    JsonValue value;
    check(jsonParseValue(text, &value) != nullptr, "the parts of an accepted value are accepted");
    Node node;
    switch (value.kind) {
    case kJsonString: {
        std::optional<std::string> bytes = unescaped(value);
        if (!bytes) return std::nullopt;
        node.text = std::move(*bytes);
        return node;
    }
    case kJsonNumber:
        node.kind = Node::Kind::kNumber;
        node.number = jsonParseInt(text);
        return node;
    case kJsonBoolean:
    case kJsonNull:
        node.text.assign(text, value.length);
        return node;
    case kJsonArray:
        node.kind = Node::Kind::kArray;
        return readElements(text, node) ? std::optional<Node>(std::move(node)) : std::nullopt;
    case kJsonObject:
        node.kind = Node::Kind::kObject;
        return readMembers(text, node) ? std::optional<Node>(std::move(node)) : std::nullopt;
    default:
        check(false, "an accepted value has a kind");
        return std::nullopt;
    }
}

// Writes one value at the cursor: the cursor after it (a container's closing bracket before it).
JsonCursor writeValue(JsonCursor at, const char* key, const Node& value)
{
    switch (value.kind) {
    case Node::Kind::kString:
        at = jsonAddStringGrowable(at, key, value.text);
        break;
    case Node::Kind::kNumber:
        at = jsonAddInt32Growable(at, key, value.number);
        break;
    case Node::Kind::kArray:
        at = jsonAddArrayGrowable(at, key);
        break;
    case Node::Kind::kObject:
        at = jsonAddObjectGrowable(at, key);
        break;
    }
    check(static_cast<bool>(at), "a growable buffer takes every value");
    return at;
}

const char* keyIn(const Node& container, const std::string& name)
{
    return container.kind == Node::Kind::kObject ? name.c_str() : nullptr;
}

// Writes the members of a container in order, each at the cursor on its closing bracket.
JsonCursor appendMembers(JsonCursor at, const Node& container)
{
    for (const auto& [name, member] : container.members) {
        at = writeValue(at, keyIn(container, name), member);
        if (member.isContainer()) {
            --at.position;
            at = appendMembers(at, member);
            ++at.position;
        }
    }
    return at;
}

// Writes the members of a container last first, each at its opening bracket, which stays at
// the same offset in the status's text whatever the buffer's growth.
void prependMembers(Status& status, std::size_t opening, const Node& container)
{
    for (auto member = container.members.rbegin(); member != container.members.rend(); ++member) {
        const JsonCursor at = writeValue({status.info + opening, &growStatusJson, &status},
                                         keyIn(container, member->first), member->second);
        constexpr std::size_t kBrackets = 2;
        if (member->second.isContainer()) {
            prependMembers(status, static_cast<std::size_t>(at.position - kBrackets - status.info), member->second);
        }
    }
}

enum class Order { kAppending, kPrepending };

// The text of a tree as the writers give it.
std::string written(const Node& root, Order order)
{
    Status status;
    check(status.setJsonText(root.kind == Node::Kind::kObject ? "{}" : "[]"), "the root is laid out");
    if (order == Order::kAppending) {
        appendMembers(status.endOfRoot(), root);
    } else {
        prependMembers(status, 0, root);
    }
    return status.text();
}

void checkRoundTrip(const char* text)
{
    std::optional<Node> tree = readValue(text);
    if (!tree || !tree->isContainer()) return;
    for (const Order order : {Order::kAppending, Order::kPrepending}) {
        const std::string again = written(*tree, order);
        const char* end = jsonEndOfRoot(again.c_str());
        check(end != nullptr && end == again.c_str() + again.size() - 1, "the writers give one well-formed root");
        check(readValue(again.c_str()) == tree, "what the writers wrote reads back as the tree they were given");
    }
}

// Any text without a NUL, written as a string and as a key, reads back as itself.
void checkStringRoundTrip(std::string_view bytes)
{
    Status status;
    check(status.setJsonText("{}"), "the root is laid out");
    const std::string key(bytes);
    JsonCursor at = jsonAddArrayGrowable(status.endOfRoot(), key.c_str());
    --at.position;
    jsonAddStringGrowable(at, nullptr, bytes);
    const char* array = jsonFindMember(status.text(), bytes);
    check(array != nullptr, "a key reads back as itself");
    JsonValue element;
    check(jsonParseValue(jsonFirstArrayElement(array), &element) != nullptr && element.kind == kJsonString,
          "a string reads back as a string");
    check(unescaped(element) == key, "a string reads back as its bytes");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const fuzzing::Text input(data, size);
    const char* text = input.data();
    JsonValue value;
    const char* end = jsonParseValue(text, &value);
    const std::size_t length = input.untilNul().size();
    if (end == nullptr) {
        check(value.kind == kJsonFailure && value.start >= text && value.start <= text + length,
              "a refusal points into the text");
        check(value.length >= kJsonBadValue && value.length <= kJsonTooDeep, "a refusal has a known code");
    } else {
        check(end > text && end <= text + length, "an accepted value ends inside the text");
        checkRoundTrip(text);
    }
    checkStringRoundTrip(input.untilNul());
    return 0;
}
