/*
 * Samples a clip's tracks into one value per channel, blends these with the values shown when the
 * clip began, and sends the events that each step passes.
 */
#include "engine/anim/Animator.h"

#include "core/Math.h"

namespace dunmere {

float Track::At(float time) const {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.empty() ? 0 : next->value;
  const Key& last = *std::prev(next);
  if (next == keys.end()) return last.value;
  return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

void Animator::Play(const AnimationClip& clip, float fadeSeconds) {
  fadeFrom_ = values_;
  fadeLeft_ = fadeSeconds_ = clip_ ? fadeSeconds : 0;
  clip_ = &clip;
  time_ = 0;
  Evaluate();
}

void Animator::Advance(float seconds) {
  if (!clip_) return;
  const float from = time_;
  const float to = time_ + seconds;
  time_ = clip_->loops ? std::fmod(to, clip_->length) : to;
  fadeLeft_ = std::max(0.f, fadeLeft_ - seconds);
  Evaluate();
  if (onEvent) SendEvents(from, to);
}

void Animator::SendEvents(float from, float to) const {
  const AnimationClip& clip = *clip_;
  for (const auto& [time, name] : clip.events) {
    // `to` is not wrapped: in a looping clip of length 1, a step from 0.9 to 1.1 reaches an event
    // at 0.05, since 1.05 < 1.1.
    if ((time >= from && time < to) || (clip.loops && time + clip.length < to)) onEvent(name);
  }
}

void Animator::Evaluate() {
  std::ranges::fill(values_, 0);
  for (const Track& track : clip_->tracks) values_[track.channel] = track.At(time_);
  if (fadeLeft_ <= 0) return;
  // With 0.05 of 0.2 seconds left, a quarter still comes from the old values.
  for (int i = 0; i < Count(values_); ++i) values_[i] = Lerp(values_[i], fadeFrom_[i], fadeLeft_ / fadeSeconds_);
}

}  // namespace dunmere
