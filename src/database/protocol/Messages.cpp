/*
 * Turns requests and replies into lines of text and back. Encode writes a JSON head and then one
 * line for each value, in the order in which the head lists their paths or keys, and the decoders
 * rely on that order to match a value to its place. Inside a decoder a broken rule throws through
 * Require, and the function's own catch turns that into nullopt. Requests are read by HeadReader,
 * replies through the JSON library. Whether paths and limits are allowed is a separate question,
 * which decoding leaves to IsWellFormed.
 */
#include "database/protocol/Messages.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "core/Json.h"
#include "core/Text.h"
#include "database/protocol/Limits.h"

namespace dunmere::db {
namespace {

using Names = std::initializer_list<std::string_view>;

// Indexed by the value of Op, so both must keep the same order: Op::Read is 3, and the name at 3
// is "read". A name moved here alone would change what messages mean.
constexpr Names kOpNames = {"createAccount",
                            "signIn",
                            "signOut",
                            "read",
                            "commit",
                            "listenToChildren",
                            "listenToValue",
                            "stopListening",
                            "removeOnDisconnect",
                            "keepOnDisconnect"};
// In the order of Error, as NameOf and FromName convert by position.
constexpr Names kErrorNames = {"None",         "Conflict",     "InvalidRequest", "PermissionDenied",  "NotSignedIn",
                               "TooLarge",     "Disconnected", "Timeout",        "EmailAlreadyInUse", "WrongPassword",
                               "WeakPassword", "InvalidEmail", "UserNotFound",   "TooManyRequests"};
constexpr std::string_view kNull = "null";

void Require(bool condition) {
  if (!condition) throw std::invalid_argument("malformed message");
}

template <class Enum>
Enum FromName(Names names, const std::string& name) {
  // The position found is the enumerator's value: "commit" is at 4, which is Op::Commit. An
  // unknown name is malformed and gets no default.
  const auto found = std::ranges::find(names, name);
  Require(found != names.end());
  return static_cast<Enum>(found - names.begin());
}

/// Takes a message apart, line by line.
class Lines {
 public:
  explicit Lines(std::string_view message) : rest_(message) {}

  Json Head(std::size_t maxBytes) {
    auto head = ParseJson(HeadLine(maxBytes));
    Require(head && head->is_object());
    return std::move(*head);
  }

  std::string_view HeadLine(std::size_t maxBytes) {
    const std::string_view line = Next();
    Require(line.size() <= maxBytes);
    return line;
  }

  std::string Value() {
    const std::string_view line = Trim(Next());
    Require(IsJson(line));
    // A `null` line stands for a missing node and becomes the empty text, the reverse of
    // AppendValue.
    return std::string(line == kNull ? "" : line);
  }

  bool IsAtEnd() const { return rest_.empty(); }

 private:
  std::string_view Next() {
    const std::string_view line = rest_.substr(0, rest_.find('\n'));
    // The last line may lack a line break, hence the bound: of "a\nb" the first call removes 2
    // characters and the second only 1. A message that is used up yields empty lines, which are no
    // JSON.
    rest_.remove_prefix(std::min(line.size() + 1, rest_.size()));
    return line;
  }

  std::string_view rest_;
};

/// Reads the first line of a request straight into it, as its members have fixed types: building the general
/// library's tree of it first was most of the work of decoding a read. It takes what that library takes, and passes
/// over members that it does not know.
class HeadReader {
 public:
  explicit HeadReader(std::string_view text) : text_(text) {}

  /// Calls `member` with the name of each member of the object that comes next, which reads its value.
  template <class Member>
  void Object(Member&& member) {
    Take('{');
    if (Skip('}')) return;
    // After a comma another name must follow, so `{"a":1,}` fails at the closing brace. The
    // callback must use up exactly the value, or the next comma or brace is not found.
    do {
      std::string name = String();
      Take(':');
      member(name);
    } while (Skip(','));
    Take('}');
  }

  template <class Element>
  void Array(Element&& element) {
    Take('[');
    if (Skip(']')) return;
    do element();
    while (Skip(','));
    Take(']');
  }

  std::string String() {
    const std::string_view quoted = Token('"');
    const std::string_view raw = quoted.substr(1, quoted.size() - 2);
    if (raw.find('\\') == std::string_view::npos) return std::string(raw);
    std::u32string text;
    // The text is cut only at backslashes, which are never part of a longer UTF-8 character, so
    // each slice decodes by itself.
    for (std::size_t at = 0; at < raw.size();) {
      if (raw[at] != '\\') {
        const std::size_t end = std::min(raw.find('\\', at), raw.size());
        text += DecodeUtf8(raw.substr(at, end - at));
        at = end;
        continue;
      }
      const char escaped = raw[at + 1];
      at += 2;
      if (escaped != 'u') {
        // The two strings run in parallel: `n` is at 5 in the second, and the line feed is at 5 in
        // the first. This relies on Token to have refused other escapes, for which `find` gives no
        // usable index.
        text += U"\"\\/\b\f\n\r\t"[std::string_view("\"\\/bfnrt").find(escaped)];
        continue;
      }
      char32_t unit = Hex4(raw.substr(at));
      at += 4;
      // The check of the token has made sure that a high surrogate is followed by a low one.
      if (unit >= 0xD800 && unit <= 0xDBFF) {
        unit = 0x10000 + ((unit - 0xD800) << 10) + (Hex4(raw.substr(at + 2)) - 0xDC00);
        at += 6;
      }
      text += unit;
    }
    return EncodeUtf8(text);
  }

  /// A whole number from 0 to the largest of `Integer`.
  template <class Integer>
  Integer Count() {
    const std::string_view digits = Token('0');
    Integer count = 0;
    // Of `1.5` or `1e3` this reads just the 1 and stops short of the token's end, which is
    // refused, as is a number too large for `Integer`.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
    Require(error == std::errc() && end == digits.data() + digits.size());
    return count;
  }

  /// `null`, a number or a text.
  SortValue Sort() {
    SkipSpace();
    if (Peek() == 'n') {
      Require(Token('n') == "null");
      return {};
    }
    if (Peek() == '"') return String();
    const std::string_view number = Token('0');
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    Require(error == std::errc() && end == number.data() + number.size());
    return value;
  }

  Path Strings() {
    Path strings;
    Array([&] { strings.push_back(String()); });
    return strings;
  }

  void Pass() { Token(Peek()); }

  void End() {
    SkipSpace();
    Require(at_ == text_.size());
  }

 private:
  /// The next value, checked, which must start as `kind` does: with a digit or `-` for a number.
  std::string_view Token(char kind) {
    SkipSpace();
    const char first = Peek();
    const bool isNumber = first == '-' || (first >= '0' && first <= '9');
    // `0` as the kind stands for all numbers, which can start with eleven different characters.
    Require(kind == '0' ? isNumber : first == kind);
    const std::size_t length = JsonValueLength(text_.substr(at_));
    Require(length > 0);
    const std::string_view token = text_.substr(at_, length);
    at_ += length;
    return token;
  }

  static char32_t Hex4(std::string_view digits) {
    unsigned unit = 0;
    // Reads four characters without a look at the length, so it may be used only inside a checked
    // token.
    std::from_chars(digits.data(), digits.data() + 4, unit, 16);
    return unit;
  }

  void SkipSpace() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\r')) ++at_;
  }
  char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
  bool Skip(char c) {
    SkipSpace();
    if (Peek() != c) return false;
    ++at_;
    return true;
  }
  void Take(char c) { Require(Skip(c)); }

  std::string_view text_;
  std::size_t at_ = 0;
};

Query ReadQuery(HeadReader& head) {
  Query query;
  head.Object([&](const std::string& name) {
    if (name == "orderBy") {
      query.orderBy = head.String();
    } else if (name == "start") {
      query.start = head.Sort();
    } else if (name == "end") {
      query.end = head.Sort();
    } else if (name == "endKey") {
      query.endKey = head.String();
    } else if (name == "first") {
      query.first = head.Count<int>();
    } else if (name == "last") {
      query.last = head.Count<int>();
    } else {
      head.Pass();
    }
  });
  return query;
}

std::vector<NodeValue> ReadPaths(HeadReader& head) {
  std::vector<NodeValue> values;
  head.Array([&] { values.push_back({.path = head.Strings()}); });
  return values;
}

void AppendValue(std::string& message, const std::string& json) {
  message += '\n';
  message += json.empty() ? kNull : json;
}

/// The library would also turn a fraction or a huge number into an integer.
template <class Integer>
Integer Count(const Json& object, const char* name) {
  // A missing member counts as 0. That default has to be unsigned, because the library gives -1
  // and 2.0 other types, which are refused here.
  const Json value = object.value(name, Json(0u));
  Require(value.is_number_unsigned() && std::in_range<Integer>(value.get<std::uint64_t>()));
  return value.get<Integer>();
}

Json ToJson(const SortValue& value) {
  if (const auto* number = std::get_if<double>(&value)) return *number;
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  return nullptr;
}

Json ToJson(const Query& query) {
  return {{"orderBy", query.orderBy}, {"start", ToJson(query.start)}, {"end", ToJson(query.end)},
          {"endKey", query.endKey},   {"first", query.first},         {"last", query.last}};
}

bool AreWellFormed(const std::vector<NodeValue>& values) {
  return values.size() <= kMaxWritesPerCommit && std::ranges::all_of(values, [](const NodeValue& value) {
           // A line break inside a value would end its line early and shift the later values to
           // the wrong paths.
           return IsValidPath(value.path) && value.json.find('\n') == std::string::npos;
         });
}

bool IsWellFormed(const Query& query) {
  // The smaller must be exactly 0, which refuses two limits at once as well as a negative one: 20
  // and 5 give 5, -1 and 0 give -1. Two zeros pass as no limit.
  return std::min(query.first, query.last) == 0 && std::max(query.first, query.last) <= kMaxQueryLimit &&
         (query.endKey.empty() || IsValidSegment(query.endKey));
}

}  // namespace

std::string ReadableJson(const std::string& json) {
  if (IsUtf8(json) && json.find("\\u") == std::string::npos) return json;
  std::string repaired = EncodeUtf8(DecodeUtf8(json));
  return IsJson(repaired) ? repaired : "";
}

std::string_view NameOf(Error error) { return kErrorNames.begin()[static_cast<int>(error)]; }

Request Read(Path path, Query query) { return {.op = Op::Read, .path = std::move(path), .query = std::move(query)}; }

Request Commit(std::vector<NodeValue> writes, std::vector<NodeValue> expected) {
  return {.op = Op::Commit, .writes = std::move(writes), .expected = std::move(expected)};
}

bool IsWellFormed(const Request& request) {
  switch (request.op) {
    case Op::CreateAccount:
    case Op::SignIn:
    case Op::SignOut:
    // These need no path, whereas the default case refuses an empty one through IsValidPath.
    case Op::StopListening: return true;
    case Op::Commit: return AreWellFormed(request.writes) && AreWellFormed(request.expected);
    default: return IsValidPath(request.path) && IsWellFormed(request.query);
  }
}

std::string Encode(const Request& request) {
  Json head = {{"id", request.id}, {"op", kOpNames.begin()[static_cast<int>(request.op)]}};
  if (!request.path.empty()) head["path"] = request.path;
  if (request.op == Op::Read) head["query"] = ToJson(request.query);
  if (!request.email.empty()) head["email"] = request.email;
  if (!request.password.empty()) head["password"] = request.password;
  if (request.listener != 0) head["listener"] = request.listener;
  for (const NodeValue& write : request.writes) head["writes"].push_back(write.path);
  for (const NodeValue& expected : request.expected) head["expected"].push_back(expected.path);

  std::string message = DumpJson(head);
  // First all the writes, then all that is expected, as DecodeRequest reads them. Two writes and
  // one expected node make four lines with the head.
  for (const NodeValue& write : request.writes) AppendValue(message, write.json);
  for (const NodeValue& expected : request.expected) AppendValue(message, expected.json);
  return message;
}

std::optional<Request> DecodeRequest(std::string_view message) try {
  Lines lines(message);
  HeadReader head(lines.HeadLine(kMaxHeadBytes));
  Request request;
  bool hasOp = false;
  head.Object([&](const std::string& name) {
    if (name == "op") {
      request.op = FromName<Op>(kOpNames, head.String());
      hasOp = true;
    } else if (name == "id") {
      request.id = head.Count<RequestId>();
    } else if (name == "path") {
      request.path = head.Strings();
    } else if (name == "query") {
      request.query = ReadQuery(head);
    } else if (name == "writes") {
      request.writes = ReadPaths(head);
    } else if (name == "expected") {
      request.expected = ReadPaths(head);
    } else if (name == "email") {
      request.email = head.String();
    } else if (name == "password") {
      request.password = head.String();
    } else if (name == "listener") {
      request.listener = head.Count<RequestId>();
    } else {
      head.Pass();
    }
  });
  head.End();
  // Op::Read is the default of a Request, so without this a head with no `op` would pass as a
  // read.
  Require(hasOp);
  // Done only after the whole head, as its members may come in any order and the number of lines
  // follows from both lists.
  for (NodeValue& write : request.writes) write.json = lines.Value();
  for (NodeValue& expected : request.expected) expected.json = lines.Value();
  Require(lines.IsAtEnd());
  return request;
} catch (const std::exception&) {
  return std::nullopt;
}

std::string Encode(const Reply& reply) {
  Json head = {{"id", reply.id}};
  if (reply.isEvent) head["event"] = true;
  if (reply.error != Error::None) head["error"] = NameOf(reply.error);
  if (!reply.snapshot.key.empty()) head["key"] = reply.snapshot.key;
  for (const Snapshot& child : reply.snapshot.children) head["children"].push_back(child.key);

  std::string message = DumpJson(head);
  AppendValue(message, reply.snapshot.json);
  for (const Snapshot& child : reply.snapshot.children) AppendValue(message, child.json);
  return message;
}

namespace {

// Each member may be missing, but one of the wrong type throws, which both callers catch.
Reply ReplyOf(const Json& head) {
  return {.id = Count<RequestId>(head, "id"),
          .error = FromName<Error>(kErrorNames, head.value("error", "None")),
          .snapshot = {.key = head.value("key", "")},
          .isEvent = head.value("event", false)};
}

}  // namespace

std::optional<Reply> DecodeReply(std::string_view message) try {
  Lines lines(message);
  const Json head = lines.Head(kMaxQueuedBytes);
  Reply reply = ReplyOf(head);
  reply.snapshot.json = lines.Value();
  // Each key takes the next line, so a reply with fewer lines than children fails in Value.
  for (std::string& key : head.value("children", std::vector<std::string>())) {
    reply.snapshot.children.push_back({std::move(key), lines.Value()});
  }
  return reply;
} catch (const std::exception&) {
  return std::nullopt;
}

std::optional<Reply> DecodeReplyHead(std::string_view message) try {
  return ReplyOf(Lines(message).Head(kMaxQueuedBytes));
} catch (const std::exception&) {
  return std::nullopt;
}

}  // namespace dunmere::db
