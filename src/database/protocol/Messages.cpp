#include "database/protocol/Messages.h"

#include <algorithm>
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
constexpr Names kErrorNames = {"None",         "Conflict",     "InvalidRequest", "PermissionDenied",  "NotSignedIn",
                               "TooLarge",     "Disconnected", "Timeout",        "EmailAlreadyInUse", "WrongPassword",
                               "WeakPassword", "InvalidEmail", "UserNotFound",   "TooManyRequests"};
constexpr std::string_view kNull = "null";

void Require(bool condition) {
  if (!condition) throw std::invalid_argument("malformed message");
}

template <class Enum>
Enum FromName(Names names, const std::string& name) {
  const auto found = std::ranges::find(names, name);
  Require(found != names.end());
  return static_cast<Enum>(found - names.begin());
}

/// Takes a message apart, line by line.
class Lines {
 public:
  explicit Lines(std::string_view message) : rest_(message) {}

  Json Head(std::size_t maxBytes) {
    const std::string_view line = Next();
    Require(line.size() <= maxBytes);
    auto head = ParseJson(line);
    Require(head && head->is_object());
    return std::move(*head);
  }

  std::string Value() {
    const std::string_view line = Trim(Next());
    Require(IsJson(line));
    return std::string(line == kNull ? "" : line);
  }

  bool IsAtEnd() const { return rest_.empty(); }

 private:
  std::string_view Next() {
    const std::string_view line = rest_.substr(0, rest_.find('\n'));
    rest_.remove_prefix(std::min(line.size() + 1, rest_.size()));
    return line;
  }

  std::string_view rest_;
};

void AppendValue(std::string& message, const std::string& json) {
  message += '\n';
  message += json.empty() ? kNull : json;
}

/// The library would also turn a fraction or a huge number into an integer.
template <class Integer>
Integer Count(const Json& object, const char* name) {
  const Json value = object.value(name, Json(0u));
  Require(value.is_number_unsigned() && std::in_range<Integer>(value.get<std::uint64_t>()));
  return value.get<Integer>();
}

Json ToJson(const SortValue& value) {
  if (const auto* number = std::get_if<double>(&value)) return *number;
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  return nullptr;
}

SortValue ToSortValue(const Json& json) {
  if (json.is_null()) return {};
  return json.is_number() ? SortValue(json.get<double>()) : SortValue(json.get<std::string>());
}

Json ToJson(const Query& query) {
  return {{"orderBy", query.orderBy}, {"start", ToJson(query.start)}, {"end", ToJson(query.end)},
          {"endKey", query.endKey},   {"first", query.first},         {"last", query.last}};
}

Query ToQuery(const Json& json) {
  return {.orderBy = json.value("orderBy", ""),
          .start = ToSortValue(json.value("start", Json())),
          .end = ToSortValue(json.value("end", Json())),
          .endKey = json.value("endKey", ""),
          .first = Count<int>(json, "first"),
          .last = Count<int>(json, "last")};
}

std::vector<NodeValue> TakeValues(const Json& head, const char* name, Lines& lines) {
  std::vector<NodeValue> values;
  for (Path& path : head.value(name, std::vector<Path>())) values.push_back({std::move(path), lines.Value()});
  return values;
}

bool AreWellFormed(const std::vector<NodeValue>& values) {
  return values.size() <= kMaxWritesPerCommit && std::ranges::all_of(values, [](const NodeValue& value) {
           return IsValidPath(value.path) && value.json.find('\n') == std::string::npos;
         });
}

bool IsWellFormed(const Query& query) {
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
  for (const NodeValue& write : request.writes) AppendValue(message, write.json);
  for (const NodeValue& expected : request.expected) AppendValue(message, expected.json);
  return message;
}

std::optional<Request> DecodeRequest(std::string_view message) try {
  Lines lines(message);
  const Json head = lines.Head(kMaxHeadBytes);
  Request request{.op = FromName<Op>(kOpNames, head.at("op")),
                  .path = head.value("path", Path()),
                  .query = ToQuery(head.value("query", Json::object())),
                  .writes = TakeValues(head, "writes", lines),
                  .expected = TakeValues(head, "expected", lines),
                  .email = head.value("email", ""),
                  .password = head.value("password", ""),
                  .listener = Count<RequestId>(head, "listener"),
                  .id = Count<RequestId>(head, "id")};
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
