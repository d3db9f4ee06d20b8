#pragma once
#include <memory>

// Every engine object owns one of these; destroying the object kills it, and every Ref
// to the object reads empty from then on.
class LifeToken {
 public:
  LifeToken() : alive_(std::make_shared<char>(0)) {}
  LifeToken(const LifeToken&) : LifeToken() {}  // a copy is a new life
  LifeToken& operator=(const LifeToken&) { return *this; }
  void Kill() { alive_.reset(); }
  bool Alive() const { return alive_ != nullptr; }
  std::weak_ptr<char> Watch() const { return alive_; }

 private:
  std::shared_ptr<char> alive_;
};

// A non-owning link that reads as empty once its target is destroyed. T may be incomplete
// where a Ref is only stored.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target, const LifeToken& life)
      : target_(target), life_(target ? life.Watch() : std::weak_ptr<char>{}) {}

  T* get() const { return life_.expired() ? nullptr : target_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() {
    target_ = nullptr;
    life_.reset();
  }
  // Same target, also when one or both are already dead.
  bool Is(const T* other) const { return get() == other && other != nullptr; }

  template <typename U>
  Ref<U> As() const {
    Ref<U> out;
    out.target_ = static_cast<U*>(target_);
    out.life_ = life_;
    return out;
  }

 private:
  template <typename U>
  friend class Ref;
  T* target_ = nullptr;
  std::weak_ptr<char> life_;
};
