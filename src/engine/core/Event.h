#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"

// A typed event: listeners are added by the scene builder (or by components) and called in
// the order they were added. Listeners added while the event is being raised wait for the
// next raise; removed ones are skipped at once.
template <typename... Args>
class Event {
 public:
  using Listener = Callback<void(Args...)>;
  using Connection = uint32_t;

  Connection AddListener(Listener listener) {
    (depth_ > 0 ? pending_ : listeners_).push_back({++lastId_, std::move(listener), false});
    return lastId_;
  }
  void RemoveListener(Connection id) {
    for (auto* list : {&listeners_, &pending_}) {
      for (auto& entry : *list) {
        if (entry.id == id) entry.removed = true;
      }
    }
    Settle();
  }
  void RemoveAllListeners() {
    for (auto* list : {&listeners_, &pending_}) {
      for (auto& entry : *list) entry.removed = true;
    }
    Settle();
  }
  bool HasListeners() const {
    for (const auto& entry : listeners_) {
      if (!entry.removed) return true;
    }
    for (const auto& entry : pending_) {
      if (!entry.removed) return true;
    }
    return false;
  }
  void Invoke(Args... args) {
    ++depth_;
    for (auto& entry : listeners_) {
      if (!entry.removed) entry.listener(args...);
    }
    --depth_;
    Settle();
  }

 private:
  struct Entry {
    Connection id;
    Listener listener;
    bool removed;
  };
  void Settle() {
    if (depth_ > 0) return;
    std::erase_if(listeners_, [](const Entry& e) { return e.removed; });
    for (auto& entry : pending_) {
      if (!entry.removed) listeners_.push_back(std::move(entry));
    }
    pending_.clear();
  }
  std::vector<Entry> listeners_;
  std::vector<Entry> pending_;
  Connection lastId_ = 0;
  int depth_ = 0;
};
