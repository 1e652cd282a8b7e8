/*
 * Plays an MP3 stream by fetching and decoding it on a separate thread while the main thread only
 * starts, stops and polls. Play creates a Session and a thread that runs a Fetch on it. libcurl
 * passes bytes to Take, libmpg123 turns them into samples, and Hand pushes these into the shared
 * source, waiting whenever it is full. The thread leaves its error in the Session and sets isOver,
 * which Update sees on a later frame and reports. A stop only raises a flag; finished threads are
 * joined in Update, the rest in the destructor.
 */
#include <curl/curl.h>
#include <mpg123.h>

#include <array>
#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "core/Log.h"
#include "engine/audio/Audio.h"
#include "platform/stream/StreamPlayer.h"

namespace dunmere {
namespace {

/// This much of a stream that gives no sound is taken for a stream of something else than MP3.
constexpr std::size_t kMostBytesWithoutSound = 128 * 1024;
constexpr long kConnectSeconds = 10;
/// A stream slower than a byte a second for this long is dead.
constexpr long kStalledSeconds = 15;
constexpr float kBufferSeconds = 3;

// The player's constructor calls this before there is a thread that uses either library; call_once
// keeps further players from repeating it.
void InitializeLibraries() {
  static std::once_flag once;
  std::call_once(once, [] {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    mpg123_init();
  });
}

bool IsLocal(const std::string& url) { return url.starts_with("file:"); }

/// One playing of one address, shared by the player and the thread that fetches it.
struct Session {
  std::string url;
  StreamSource* source = nullptr;
  std::uint64_t generation = 0;  ///< Of the source's sound, which ends with the next stop.
  std::atomic<bool> isStopped = false;
  std::atomic<bool> isOver = false;
  std::mutex mutex;
  std::string error;  ///< Why it is over; empty after a stop.
};

/// The fetching thread's side: libcurl hands it the bytes, libmpg123 makes them sound.
class Fetch {
 public:
  explicit Fetch(Session& session) : session_(session) {}
  ~Fetch() {
    if (decoder_) mpg123_delete(decoder_);
  }

  std::string Run() {
    int status = MPG123_OK;
    decoder_ = mpg123_new(nullptr, &status);
    if (!decoder_) return mpg123_plain_strerror(status);
    mpg123_param(decoder_, MPG123_FLAGS, MPG123_FORCE_STEREO | MPG123_QUIET, 0);
    mpg123_param(decoder_, MPG123_FORCE_RATE, StreamSource::kRate, 0);
    // Clears the decoder's list of formats, so the next line leaves just one: 16-bit stereo at the
    // source's rate, which is what pcm_ and Push expect.
    mpg123_format_none(decoder_);
    mpg123_format(decoder_, StreamSource::kRate, MPG123_STEREO, MPG123_ENC_SIGNED_16);
    if (mpg123_open_feed(decoder_) != MPG123_OK) return mpg123_strerror(decoder_);

    for (;;) {
      std::string error = Transfer();
      // Tested before the error, because a stop makes libcurl end with an error of its own, which
      // is not a failure to report.
      if (session_.isStopped) return {};
      if (!error.empty()) return error;
      // A station of our own is a file, which starts again where a broadcast would go on.
      if (!IsLocal(session_.url) || !hasSounded_) return "the stream ended";
    }
  }

 private:
  std::string Transfer() {
    CURL* curl = curl_easy_init();
    if (!curl) return "libcurl could not start";
    std::array<char, CURL_ERROR_SIZE> message{};
    curl_easy_setopt(curl, CURLOPT_URL, session_.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // Narrower than the line above: a web address may not redirect to a local file.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // Without this, the page sent with a 404 would reach the decoder as if it were sound.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    // Keeps libcurl from using signals for its timeouts, which don't suit a program with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kStalledSeconds);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Dunmere radio");
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, message.data());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Fetch::OnBytes);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Fetch::OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    // Progress calls are off by default. Without them a stop would go unnoticed while no bytes
    // arrive.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_ = curl;
    hasCheckedType_ = false;
    const CURLcode result = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    if (result == CURLE_OK) return {};
    // After a refusal libcurl knows only that the write fell short, so the reason kept by Refuse
    // goes first.
    if (!refusal_.empty()) return refusal_;
    return message[0] ? message.data() : curl_easy_strerror(result);
  }

  static std::size_t OnBytes(char* data, std::size_t size, std::size_t count, void* self) {
    return static_cast<Fetch*>(self)->Take({reinterpret_cast<unsigned char*>(data), size * count});
  }

  static int OnProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Fetch*>(self)->session_.isStopped ? 1 : 0;
  }

  /// How many bytes it took: all of them, or none to end the transfer.
  std::size_t Take(std::span<const unsigned char> bytes) {
    if (session_.isStopped) return 0;
    // Once per transfer, at the first bytes, when the headers have been read. A missing type is
    // let through and left to the decoder.
    if (!hasCheckedType_) {
      hasCheckedType_ = true;
      char* type = nullptr;
      curl_easy_getinfo(curl_, CURLINFO_CONTENT_TYPE, &type);
      const std::string_view given = type ? type : "";
      if (given.find("aac") != std::string_view::npos || given.find("mp4") != std::string_view::npos) {
        return Refuse("an AAC stream, which cannot be played");
      }
    }
    if (mpg123_feed(decoder_, bytes.data(), bytes.size()) != MPG123_OK) return Refuse(mpg123_strerror(decoder_));
    // Counted before decoding, and Hand sets it back to zero when sound comes out. In chunks of
    // 16384 bytes, eight silent ones reach the limit exactly and the ninth is refused.
    bytesWithoutSound_ += bytes.size();
    // One chunk may hold several frames of MP3, so this reads until the decoder asks for more.
    // MPG123_NEW_FORMAT only announces the format, and reading goes on.
    for (;;) {
      std::size_t made = 0;
      const int status = mpg123_read(decoder_, pcm_.data(), pcm_.size() * sizeof(std::int16_t), &made);
      if (made > 0 && !Hand({pcm_.data(), made / sizeof(std::int16_t)})) return 0;
      if (status == MPG123_NEED_MORE || status == MPG123_DONE) break;
      if (status != MPG123_OK && status != MPG123_NEW_FORMAT) return Refuse(mpg123_strerror(decoder_));
    }
    if (bytesWithoutSound_ > kMostBytesWithoutSound) return Refuse("no MP3 sound in the stream");
    return bytes.size();
  }

  /// Waits for room as the sound is heard; false once stopped.
  bool Hand(std::span<const std::int16_t> samples) {
    hasSounded_ = true;
    bytesWithoutSound_ = 0;
    while (!samples.empty()) {
      if (session_.isStopped) return false;
      const std::size_t frames = session_.source->Push(samples, session_.generation);
      // Push counts frames, the span single samples: 100 stereo frames taken move it on by 200.
      samples = samples.subspan(frames * StreamSource::kChannels);
      if (frames == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }

  // Returns 0, which Take passes on to libcurl to end the transfer.
  std::size_t Refuse(std::string why) {
    refusal_ = std::move(why);
    return 0;
  }

  Session& session_;
  CURL* curl_ = nullptr;
  mpg123_handle* decoder_ = nullptr;
  std::array<std::int16_t, 8192> pcm_{};
  std::size_t bytesWithoutSound_ = 0;
  // Stays true across the loops of a local file. A file that gave no sound ends instead of being
  // fetched again without end.
  bool hasSounded_ = false;
  bool hasCheckedType_ = false;
  std::string refusal_;
};

class CurlStreamPlayer : public StreamPlayer {
 public:
  explicit CurlStreamPlayer(Audio& audio) : source_(audio, audio.music, kBufferSeconds) { InitializeLibraries(); }

  ~CurlStreamPlayer() override {
    // The threads push into source_, so all must be joined before the members are destroyed. The
    // flag raised here lets the current one end.
    StopSession();
    for (Running& running : retired_) running.thread.join();
  }

  void Play() override {
    StopSession();
    restartIn_.reset();
    auto session = std::make_shared<Session>();
    session->url = station.url;
    session->source = &source_;
    session->generation = source_.Clear();
    current_ = session;
    // The lambda holds its own share of the session, which so outlives a stop. The current thread
    // is listed in retired_ from the start, and not only once it is stopped.
    retired_.push_back({session, std::thread([session] {
                          std::string error = Fetch(*session).Run();
                          const std::lock_guard lock(session->mutex);
                          session->error = std::move(error);
                          // Set last, so that whoever sees it finds the error already written.
                          session->isOver = true;
                        })});
  }

  void Stop() override {
    restartIn_.reset();
    StopSession();
  }

  void Restart(float delaySeconds) override {
    StopSession();
    restartIn_ = delaySeconds;
  }

  bool IsAudioPlaying() const override { return current_ && source_.IsSounding(); }
  bool IsPlaybackRunning() const override { return current_ || restartIn_; }
  StreamSource& Source() override { return source_; }

  void Update(float realSeconds) override {
    // Joins only threads that have set isOver and have next to nothing left to do, so the frame is
    // not held up.
    std::erase_if(retired_, [](Running& running) {
      if (!running.session->isOver) return false;
      running.thread.join();
      return true;
    });
    // After Restart(2) with frames of 0.5 seconds, the fourth frame reaches 0 and plays. Play
    // clears restartIn_, so this happens once.
    if (restartIn_ && (*restartIn_ -= realSeconds) <= 0) Play();
    if (!current_ || !current_->isOver) return;
    std::string error;
    {
      const std::lock_guard lock(current_->mutex);
      error = current_->error;
    }
    // Cleared before onError, so the handler may call Play or Restart without its new state being
    // wiped afterwards. The station is copied because the handler may choose another one.
    current_.reset();
    const Station failed = station;
    Log("radio: {} ({}): {}", failed.name, failed.url, error);
    if (onError) onError(failed, error);
  }

 private:
  struct Running {
    std::shared_ptr<Session> session;
    std::thread thread;
  };

  /// Never waits for the thread: it sees the flag within a second and ends, and `Update` joins it.
  void StopSession() {
    if (current_) current_->isStopped = true;
    current_.reset();
    source_.Clear();
  }

  StreamSource source_;
  std::shared_ptr<Session> current_;
  // Threads not joined yet, the current one included. Destroying a thread that can still be joined
  // would end the program.
  std::vector<Running> retired_;
  std::optional<float> restartIn_;
};

}  // namespace

std::unique_ptr<StreamPlayer> MakeStreamPlayer(Audio& audio) { return std::make_unique<CurlStreamPlayer>(audio); }

}  // namespace dunmere
