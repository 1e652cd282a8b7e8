#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/cloud/CloudClient.h"
#include "engine/routine/Routine.h"

namespace dunmere {

/// The radio's chat side, on the cloud: the channels on the band, the one listened to, its messages and its
/// listener count. The radio runs its routines; after each, `Error` tells whether the cloud failed it.
class ChatChannel {
 public:
  explicit ChatChannel(CloudClient& cloud) : cloud_(cloud) {}
  ~ChatChannel() { Leave(); }
  ChatChannel(const ChatChannel&) = delete;
  ChatChannel& operator=(const ChatChannel&) = delete;

  /// After a message has come into the rows.
  std::function<void()> onMessage;
  /// After the listener count has changed.
  std::function<void()> onCount;

  /// Reads the channels there are: none if the cloud fails.
  Routine ReadChannels();
  int ChannelCount() const { return static_cast<int>(channels_.size()); }
  /// The stream takes band station `station` (from 1), and the channels from there on move up one.
  void PlaceStream(int station);

  /// Listens to the channel of band station `station` if it is still there; `IsJoined` tells whether it was.
  Routine Join(int station);
  /// Starts a channel with the first message, and listens to it.
  Routine Open(std::string message);
  /// Posts to the channel listened to.
  Routine Post(std::string message);
  void Leave();

  bool IsJoined() const { return !chatID_.empty(); }
  const std::vector<std::string>& Rows() const { return rows_; }
  void ClearRows() { rows_.clear(); }
  const std::string& Listeners() const { return listeners_; }
  const std::string& Error() const { return error_; }

 private:
  Routine FetchNick();
  void Listen();
  void OnMessage(const ChatEvent& event);
  void OnCount(const ChatEvent& event);

  CloudClient& cloud_;
  std::vector<std::string> channels_;
  std::string chatID_;
  ChatSubscription subscription_;
  std::vector<std::string> rows_;
  std::string listeners_ = "0";
  std::string nickName_;
  bool isDev_ = false;
  std::string error_;
};

}  // namespace dunmere
