// Owners of JNI references: LocalRef frees a local reference when it goes out
// of scope (for loops and long-lived native frames), GlobalRef keeps an object
// alive across calls and threads until it is released.
#pragma once

#include <jni.h>

#include <utility>

namespace engine::java {

template <class T = jobject>
class LocalRef {
 public:
  LocalRef() = default;
  LocalRef(JNIEnv* env, T ref) : env_(env), ref_(ref) {}
  LocalRef(LocalRef&& other) noexcept : env_(other.env_), ref_(std::exchange(other.ref_, nullptr)) {}
  LocalRef& operator=(LocalRef&& other) noexcept {
    if (this != &other) {
      Reset();
      env_ = other.env_;
      ref_ = std::exchange(other.ref_, nullptr);
    }
    return *this;
  }
  LocalRef(const LocalRef&) = delete;
  LocalRef& operator=(const LocalRef&) = delete;
  ~LocalRef() { Reset(); }

  T Get() const { return ref_; }
  explicit operator bool() const { return ref_ != nullptr; }

 private:
  void Reset() {
    if (ref_) env_->DeleteLocalRef(ref_);
    ref_ = nullptr;
  }
  JNIEnv* env_ = nullptr;
  T ref_ = nullptr;
};

// Released through the VM, so it may be dropped on any thread.
template <class T = jobject>
class GlobalRef {
 public:
  GlobalRef() = default;
  GlobalRef(JNIEnv* env, T ref) : ref_(ref ? static_cast<T>(env->NewGlobalRef(ref)) : nullptr) {
    env->GetJavaVM(&vm_);
  }
  GlobalRef(GlobalRef&& other) noexcept : vm_(other.vm_), ref_(std::exchange(other.ref_, nullptr)) {}
  GlobalRef& operator=(GlobalRef&& other) noexcept {
    if (this != &other) {
      Reset();
      vm_ = other.vm_;
      ref_ = std::exchange(other.ref_, nullptr);
    }
    return *this;
  }
  GlobalRef(const GlobalRef&) = delete;
  GlobalRef& operator=(const GlobalRef&) = delete;
  ~GlobalRef() { Reset(); }

  T Get() const { return ref_; }
  explicit operator bool() const { return ref_ != nullptr; }

  void Reset() {
    if (ref_ && vm_) {
      JNIEnv* env = nullptr;
      if (vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK) {
        env->DeleteGlobalRef(ref_);
      } else if (vm_->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), nullptr) == JNI_OK) {
        env->DeleteGlobalRef(ref_);
        vm_->DetachCurrentThread();
      }
    }
    ref_ = nullptr;
  }

 private:
  JavaVM* vm_ = nullptr;
  T ref_ = nullptr;
};

}  // namespace engine::java
