#pragma once

#include <functional>
#include <string_view>

namespace dunmere {

enum class AdType { Interstitial, RewardedVideo };

/// Whoever serves the ads. Its events arrive on the main thread.
class AdNetwork {
 public:
  virtual ~AdNetwork() = default;

  /// Nothing is loaded before this.
  virtual void Initialize(std::string_view appKey) = 0;
  virtual bool IsLoaded(AdType type) const = 0;
  /// Does nothing unless one is loaded.
  virtual void Show(AdType type) = 0;
  virtual bool IsShowing() const = 0;

  std::function<void()> onInitialized;
  /// Only for a video that was watched to the end.
  std::function<void()> onRewardedVideoFinished;
};

}  // namespace dunmere
