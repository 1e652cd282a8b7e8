#pragma once

#include <functional>
#include <string>

#include "core/Result.h"

namespace dunmere {

/// Opens web pages, and nothing else that an address could name.
class Links {
 public:
  /// False when it could not be started.
  using Browser = std::function<bool(const std::string& url)>;

  static bool SystemBrowser(const std::string& url);

  explicit Links(Browser browser) : browser_(std::move(browser)) {}

  /// The error is a text for the warning panel.
  [[nodiscard]] Result<> Open(const std::string& url) const;

 private:
  Browser browser_;
};

}  // namespace dunmere
