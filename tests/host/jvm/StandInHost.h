// The embedded JVM for the whole test binary (a process can make one VM only)
// and small helpers to read what the stand-in Java host recorded.
#pragma once

#include <jni.h>

#include <optional>
#include <string>

#include "engine/java/JavaEnvironment.h"
#include "engine/java/JavaRef.h"

namespace standin {

using engine::java::GlobalRef;
using engine::java::JavaEnvironment;
using engine::java::LocalRef;

inline JNIEnv* Env() { return JavaEnvironment::Env(); }

inline LocalRef<jstring> Str(const std::string& text) { return {Env(), JavaEnvironment::NewString(Env(), text)}; }

inline LocalRef<jclass> Class(const char* slashedName) { return {Env(), Env()->FindClass(slashedName)}; }

// The stand-in's singletons.
inline LocalRef<jobject> StaticObject(const char* slashedClass, const char* method, const char* signature) {
  auto type = Class(slashedClass);
  jmethodID id = Env()->GetStaticMethodID(type.Get(), method, signature);
  return {Env(), Env()->CallStaticObjectMethod(type.Get(), id)};
}
inline LocalRef<jobject> Host() { return StaticObject("com/pravik/relvane/Relvane", "instance", "()Lcom/pravik/relvane/Relvane;"); }
inline LocalRef<jobject> Dispatcher() {
  return StaticObject("com/pravik/relvane/eventdispatcher/EventDispatcher", "getInstance",
                      "()Lcom/pravik/relvane/eventdispatcher/EventDispatcher;");
}

template <class... Args>
void CallVoid(jobject target, const char* method, const char* signature, Args... args) {
  LocalRef<jclass> type(Env(), Env()->GetObjectClass(target));
  Env()->CallVoidMethod(target, Env()->GetMethodID(type.Get(), method, signature), args...);
  JavaEnvironment::CheckException(Env(), method);
}
template <class... Args>
int CallInt(jobject target, const char* method, const char* signature, Args... args) {
  LocalRef<jclass> type(Env(), Env()->GetObjectClass(target));
  int result = Env()->CallIntMethod(target, Env()->GetMethodID(type.Get(), method, signature), args...);
  JavaEnvironment::CheckException(Env(), method);
  return result;
}
template <class... Args>
LocalRef<jobject> CallObject(jobject target, const char* method, const char* signature, Args... args) {
  LocalRef<jclass> type(Env(), Env()->GetObjectClass(target));
  jobject result = Env()->CallObjectMethod(target, Env()->GetMethodID(type.Get(), method, signature), args...);
  JavaEnvironment::CheckException(Env(), method);
  return {Env(), result};
}
// None for a Java null.
template <class... Args>
std::optional<std::string> CallString(jobject target, const char* method, const char* signature, Args... args) {
  auto result = CallObject(target, method, signature, args...);
  if (!result) return std::nullopt;
  return JavaEnvironment::ToString(Env(), static_cast<jstring>(result.Get()));
}

inline int StaticInt(const char* slashedClass, const char* method) {
  auto type = Class(slashedClass);
  return Env()->CallStaticIntMethod(type.Get(), Env()->GetStaticMethodID(type.Get(), method, "()I"));
}
inline std::string StaticStringAt(const char* slashedClass, const char* method, int index) {
  auto type = Class(slashedClass);
  LocalRef<jstring> text(Env(), static_cast<jstring>(Env()->CallStaticObjectMethod(
                                    type.Get(), Env()->GetStaticMethodID(type.Get(), method, "(I)Ljava/lang/String;"), index)));
  return JavaEnvironment::ToString(Env(), text.Get());
}

// Clears every record of the stand-in host.
void ResetHost();
// Has the stand-in dispatcher deliver an event from its own thread, and waits
// until it did (the game side has then only queued it).
void DeliverFromJavaThread(const std::string& type, const std::optional<std::string>& attributes = std::nullopt);

}  // namespace standin
