#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "database/protocol/Path.h"
#include "database/protocol/Snapshot.h"

/// A message is lines of JSON. The first says what it is, and each further one is a value that the first refers to.
/// A value thus goes from a client to the disk and back as the same text, checked but never rebuilt.
namespace dunmere::db {

enum class Op {
  CreateAccount,
  SignIn,
  SignOut,
  Read,
  Commit,
  ListenToChildren,
  ListenToValue,
  StopListening,
  RemoveOnDisconnect,
  KeepOnDisconnect,
};

enum class Error {
  None,
  Conflict,  ///< A node did not hold what the commit expected. The reply's snapshot is what it holds.
  InvalidRequest,
  PermissionDenied,
  NotSignedIn,
  TooLarge,
  Disconnected,
  Timeout,
  EmailAlreadyInUse,
  WrongPassword,
  WeakPassword,
  InvalidEmail,
  UserNotFound,
  TooManyRequests,
};

std::string_view NameOf(Error error);

/// Numbers sort before texts. The first alternative stands for "none".
using SortValue = std::variant<std::monostate, double, std::string>;

/// Selects children of a list. They come in ascending order, ties by key.
struct Query {
  std::string orderBy;  ///< A field of the children; empty for their keys.
  SortValue start;
  SortValue end;
  std::string endKey;  ///< Among the children equal to `end`, the last one wanted.
  int first = 0;       ///< At most one of these two limits is set.
  int last = 0;

  bool IsLimited() const { return first > 0 || last > 0; }
};

/// What a node is to hold, or is expected to. An empty `json` means that it is missing.
struct NodeValue {
  Path path;
  std::string json;
};

using RequestId = std::uint64_t;

struct Request {
  Op op = Op::Read;
  Path path;
  Query query;
  std::vector<NodeValue> writes;
  std::vector<NodeValue> expected;
  std::string email;
  std::string password;
  RequestId listener = 0;  ///< The request that started the listener to stop.
  RequestId id = 0;
  /// For each write, whether its value keeps to the bounds of a base, where the server has judged it already; never
  /// sent.
  std::vector<std::optional<bool>> isWithinBounds;
};

Request Read(Path path, Query query = {});
/// Applies all the writes or none, and only while the nodes hold what is expected.
Request Commit(std::vector<NodeValue> writes, std::vector<NodeValue> expected = {});

/// Whether the paths and counts are within the rules. Both ends ask.
bool IsWellFormed(const Request& request);

struct Reply {
  RequestId id = 0;
  Error error = Error::None;
  Snapshot snapshot;     ///< After signing in, its key is the user id.
  bool isEvent = false;  ///< From the listener that request `id` started, rather than that request's answer.
};

std::string Encode(const Request& request);
/// The values go as they are: each was checked once, on its way into the storage.
std::string Encode(const Reply& reply);
/// A value that did not come through a request, made fit to be stored: bytes that are not UTF-8 become the
/// replacement mark, and if it is still no JSON it is missing.
std::string ReadableJson(const std::string& json);
std::optional<Request> DecodeRequest(std::string_view message);
std::optional<Reply> DecodeReply(std::string_view message);
/// Only what the first line says, with the values neither checked nor kept: for a caller that needs only the outcome.
std::optional<Reply> DecodeReplyHead(std::string_view message);

}  // namespace dunmere::db
