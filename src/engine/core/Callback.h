#pragma once
#include <cstddef>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

// A stored call of one signature, copyable like std::function but lighter, for the engine's
// events, tweens, timers and builders. A callable that fits in four pointers and copies as
// plain bytes (a lambda capturing pointers, references and numbers; a function) is kept in
// place and costs one small function, its call; any other is kept on the heap behind one more
// that copies and deletes it. Nothing but the call can be asked of it (no type information):
// each std::function of a lambda type brought six functions and the type's names.
template <class Signature>
class Callback;

template <class R, class... Args>
class Callback<R(Args...)> {
 public:
  Callback() noexcept = default;
  Callback(std::nullptr_t) noexcept {}  // NOLINT: as std::function, an empty call
  template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Callback> &&
                                              std::is_invocable_r_v<R, std::decay_t<F>&, Args...>>>
  Callback(F&& f) {  // NOLINT: a lambda converts as it does to std::function
    Store(std::forward<F>(f));
  }
  Callback(const Callback& other) { CopyFrom(other); }
  Callback(Callback&& other) noexcept { Take(other); }
  Callback& operator=(const Callback& other) {
    if (this != &other) {
      Callback copy(other);
      Clear();
      Take(copy);
    }
    return *this;
  }
  Callback& operator=(Callback&& other) noexcept {
    if (this != &other) {
      Clear();
      Take(other);
    }
    return *this;
  }
  Callback& operator=(std::nullptr_t) noexcept {
    Clear();
    return *this;
  }
  template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Callback> &&
                                              std::is_invocable_r_v<R, std::decay_t<F>&, Args...>>>
  Callback& operator=(F&& f) {
    Callback next(std::forward<F>(f));
    Clear();
    Take(next);
    return *this;
  }
  ~Callback() { Clear(); }

  explicit operator bool() const noexcept { return call_ != nullptr; }
  // As std::function's: a callable that changes itself (a mutable lambda) may.
  R operator()(Args... args) const { return call_(const_cast<Bytes&>(bytes_), std::forward<Args>(args)...); }

 private:
  static constexpr size_t kSize = 4 * sizeof(void*);
  struct Bytes {
    alignas(alignof(std::max_align_t)) unsigned char at[kSize];
  };
  using Call = R (*)(Bytes&, Args&&...);
  using Copy = void (*)(Bytes& to, const Bytes* from);  // from null: delete

  template <class F>
  static constexpr bool kInPlace = sizeof(F) <= kSize && alignof(F) <= alignof(std::max_align_t) &&
                                   std::is_trivially_copyable_v<F>&& std::is_trivially_destructible_v<F>;

  template <class F>
  void Store(F&& f) {
    using Stored = std::decay_t<F>;
    if constexpr (std::is_pointer_v<Stored> || std::is_member_pointer_v<Stored>) {
      if (f == nullptr) return;
    }
    if constexpr (kInPlace<Stored>) {
      ::new (static_cast<void*>(bytes_.at)) Stored(std::forward<F>(f));
      call_ = [](Bytes& b, Args&&... args) -> R {
        return static_cast<R>((*std::launder(reinterpret_cast<Stored*>(b.at)))(std::forward<Args>(args)...));
      };
    } else {
      Stored* held = new Stored(std::forward<F>(f));
      std::memcpy(bytes_.at, &held, sizeof held);
      call_ = [](Bytes& b, Args&&... args) -> R {
        return static_cast<R>((*Held<Stored>(b))(std::forward<Args>(args)...));
      };
      copy_ = [](Bytes& to, const Bytes* from) {
        if (!from) {
          delete Held<Stored>(to);
          return;
        }
        Stored* copy = new Stored(*Held<Stored>(*from));
        std::memcpy(to.at, &copy, sizeof copy);
      };
    }
  }

  template <class F>
  static F* Held(const Bytes& b) {
    F* held;
    std::memcpy(&held, b.at, sizeof held);
    return held;
  }

  void CopyFrom(const Callback& other) {
    if (other.copy_) {
      other.copy_(bytes_, &other.bytes_);
    } else {
      bytes_ = other.bytes_;
    }
    call_ = other.call_;
    copy_ = other.copy_;
  }

  // Both forms move as their bytes: the callable in place, or the pointer to it.
  void Take(Callback& other) noexcept {
    bytes_ = other.bytes_;
    call_ = other.call_;
    copy_ = other.copy_;
    other.call_ = nullptr;
    other.copy_ = nullptr;
  }

  void Clear() noexcept {
    if (copy_) copy_(bytes_, nullptr);
    call_ = nullptr;
    copy_ = nullptr;
  }

  Bytes bytes_{};  // zeroed: copying unset bytes would read uninitialised memory
  Call call_ = nullptr;
  Copy copy_ = nullptr;  // null: the bytes are the callable, or nothing
};
