#include "engine/core/HostExchange.h"

#include <algorithm>

void HostExchange::CopyText(std::string text) {
  asks_.copy = std::move(text);
  copyState_ = CopyState::Waiting;
}

void HostExchange::OfferFile(std::string name, std::string text) {
  asks_.offers.emplace_back(std::move(name), std::move(text));
}

void HostExchange::PickFile(std::string accept) { asks_.pick = std::move(accept); }

std::optional<HostExchange::Arrival> HostExchange::TakeArrival() {
  if (arrivals_.empty()) return std::nullopt;
  Arrival arrival = std::move(arrivals_.front().arrival);
  arrivals_.erase(arrivals_.begin());
  return arrival;
}

HostExchange::Asks HostExchange::TakeAsks() {
  Asks asks = std::move(asks_);
  asks_ = {};
  return asks;
}

void HostExchange::Arrive(Arrival arrival, bool waitForTaker) {
  arrivals_.push_back({std::move(arrival), waitForTaker});
}

void HostExchange::CopyAnswered(bool copied) {
  if (copyState_ == CopyState::Waiting) copyState_ = copied ? CopyState::Copied : CopyState::Refused;
}

void HostExchange::EndOfFrame() {
  // Its first frame end comes before the frame that can take it.
  for (Waiting& w : arrivals_) ++w.frames;
  arrivals_.erase(std::remove_if(arrivals_.begin(), arrivals_.end(),
                                 [](const Waiting& w) { return !w.keep && w.frames > 1; }),
                  arrivals_.end());
}
