#pragma once

#include <string>

#include "data/cloud/CloudRequest.h"

namespace dunmere {

/// How the last routine of a class that holds cloud requests ended: `HasFailed` after the cloud failed one of its
/// requests, and then the routine stopped there with the cloud's message in `Error`.
class LastCloudOutcome {
 public:
  bool HasFailed() const { return hasFailed_; }
  const std::string& Error() const { return error_; }

 protected:
  /// At the start of each routine.
  void Reset() {
    hasFailed_ = false;
    error_.clear();
  }
  /// False, with the error kept, after a failure.
  bool Succeeded(const CloudRequest& request) {
    hasFailed_ = request->haveErrors;
    if (hasFailed_) error_ = request->errorMessage;
    return !hasFailed_;
  }

 private:
  bool hasFailed_ = false;
  std::string error_;
};

}  // namespace dunmere
