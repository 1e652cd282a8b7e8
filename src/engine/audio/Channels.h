#pragma once

#include <array>
#include <map>
#include <memory>

#include "engine/audio/SoundBuffers.h"
#include "engine/audio/SoundStream.h"
#include "engine/audio/StreamSource.h"
#include "engine/audio/Voice.h"

namespace dunmere {

/// A fixed pool of OpenAL sources that follows the list of chosen voices. Needs an open `SoundCard`.
class Channels {
 public:
  Channels();
  ~Channels();

  void Play(const std::vector<Voice>& voices);
  /// Queues each stream's chunks on a source of its own; the sources of streams that are not listed go.
  void Stream(const std::vector<StreamChunk>& chunks);

 private:
  /// A sound that is cut off clicks, so a channel spends a frame turning down before it is free.
  enum class State { Free, Loading, Playing, Fading };
  struct Channel {
    unsigned source = 0;
    State state = State::Free;
    Voice voice;  ///< As it was when it took the channel.
    /// A long sound, read as it plays into the buffers queued on the source.
    std::unique_ptr<SoundStream> stream;
    std::vector<unsigned> pieces;
  };

  void Release(Channel& channel);
  Channel* ChannelFor(const Voice& voice);
  void Follow(Channel& channel, const Voice& voice);
  void StartStream(Channel& channel);
  /// Refills the pieces that have been heard.
  static void KeepStreaming(Channel& channel, bool loops);
  static bool FillPiece(Channel& channel, unsigned buffer, bool loops);

  struct Streaming {
    unsigned source = 0;
    std::vector<unsigned> spare;  ///< Buffers that have been heard.
  };
  static void Queue(Streaming& stream, const StreamChunk& chunk);
  static void Close(Streaming& stream);

  SoundBuffers buffers_;
  std::map<std::uint64_t, Streaming> streams_;
  std::array<Channel, 2 * kMaxVoices> channels_;
};

}  // namespace dunmere
