// The engine's Java bridge: the process's Java VM, the JNI environment of the
// calling thread, class lookup through the app's class loader, Java strings
// and exception checks. On Android the VM comes from SDL; desktop tests start
// an embedded one (EmbeddedJvm.h). Any thread may call Env().
//
// The bridge is header-only on purpose: the engine library never needs the JDK
// or libjvm; only targets that talk to Java include these headers and add the
// JNI headers to their include path.
#pragma once

#include <jni.h>

#include <cassert>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/java/JavaRef.h"

namespace engine::java {

class JavaEnvironment {
 public:
  // Sets the VM once per process, from the thread that will run the game.
  static void UseVm(JavaVM* vm) { State().vm = vm; }
  static JavaVM* Vm() { return State().vm; }
  static bool Available() { return State().vm != nullptr; }

  // The calling thread's environment; a thread that is not yet attached is
  // attached as a daemon and detached again when it ends.
  static JNIEnv* Env() {
    JavaVM* vm = State().vm;
    assert(vm && "JavaEnvironment::UseVm was not called");
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK) return env;
    if (vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) return nullptr;
    thread_local ThreadDetacher detacher{vm};
    return env;
  }

  // Class lookup that also works on threads the VM did not start: through the
  // loader set with UseClassLoader (the app's), else FindClass. Dotted or
  // slashed names are both accepted. Null (logged) when the class is missing.
  static GlobalRef<jclass> FindClass(JNIEnv* env, std::string_view name) {
    std::string slashed(name), dotted(name);
    for (char& c : slashed) if (c == '.') c = '/';
    for (char& c : dotted) if (c == '/') c = '.';
    jclass found = nullptr;
    if (State().classLoader) {
      LocalRef<jclass> loaderClass(env, env->GetObjectClass(State().classLoader.Get()));
      jmethodID loadClass = env->GetMethodID(loaderClass.Get(), "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
      LocalRef<jstring> javaName(env, NewString(env, dotted));
      found = static_cast<jclass>(env->CallObjectMethod(State().classLoader.Get(), loadClass, javaName.Get()));
    } else {
      found = env->FindClass(slashed.c_str());
    }
    if (CheckException(env, "loading class " + dotted) || !found) return {};
    LocalRef<jclass> local(env, found);
    return GlobalRef<jclass>(env, local.Get());
  }

  // A public method found by name and number of parameters, whatever its
  // exact parameter and result classes: the bridge knows the host's method
  // names but not every class the host declares them with. Null (logged)
  // when there is none.
  static jmethodID FindMethod(JNIEnv* env, jclass owner, std::string_view name, int parameterCount, bool isStatic) {
    LocalRef<jclass> classClass(env, env->FindClass("java/lang/Class"));
    LocalRef<jclass> methodClass(env, env->FindClass("java/lang/reflect/Method"));
    jmethodID getMethods = env->GetMethodID(classClass.Get(), "getMethods", "()[Ljava/lang/reflect/Method;");
    jmethodID getName = env->GetMethodID(methodClass.Get(), "getName", "()Ljava/lang/String;");
    jmethodID getParameterCount = env->GetMethodID(methodClass.Get(), "getParameterCount", "()I");
    jmethodID getModifiers = env->GetMethodID(methodClass.Get(), "getModifiers", "()I");
    LocalRef<jobjectArray> methods(env, static_cast<jobjectArray>(env->CallObjectMethod(owner, getMethods)));
    if (CheckException(env, "listing methods") || !methods) return nullptr;
    constexpr jint kStatic = 0x0008;  // java.lang.reflect.Modifier.STATIC
    const jsize count = env->GetArrayLength(methods.Get());
    for (jsize i = 0; i < count; ++i) {
      LocalRef<jobject> method(env, env->GetObjectArrayElement(methods.Get(), i));
      LocalRef<jstring> methodName(env, static_cast<jstring>(env->CallObjectMethod(method.Get(), getName)));
      if (ToString(env, methodName.Get()) != name) continue;
      if (env->CallIntMethod(method.Get(), getParameterCount) != parameterCount) continue;
      const bool methodIsStatic = (env->CallIntMethod(method.Get(), getModifiers) & kStatic) != 0;
      if (methodIsStatic != isStatic) continue;
      return env->FromReflectedMethod(method.Get());
    }
    Log::Error("Java method ", name, " with ", parameterCount, " parameters not found");
    return nullptr;
  }

  static void UseClassLoader(JNIEnv* env, jobject loader) {
    State().classLoader = GlobalRef<jobject>(env, loader);
  }

  // Logs and clears a pending Java exception; true when there was one.
  static bool CheckException(JNIEnv* env, std::string_view whatWasDone) {
    if (!env->ExceptionCheck()) return false;
    LocalRef<jthrowable> error(env, env->ExceptionOccurred());
    env->ExceptionClear();
    std::string text = "(no description)";
    if (LocalRef<jclass> throwable(env, env->FindClass("java/lang/Throwable")); throwable) {
      jmethodID toString = env->GetMethodID(throwable.Get(), "toString", "()Ljava/lang/String;");
      LocalRef<jstring> description(env, static_cast<jstring>(env->CallObjectMethod(error.Get(), toString)));
      if (env->ExceptionCheck()) env->ExceptionClear();
      else text = ToString(env, description.Get());
    }
    Log::Error("Java exception while ", whatWasDone, ": ", text);
    return true;
  }

  // Java strings are UTF-16; ours are UTF-8. Converted exactly, in both
  // directions, so characters outside the basic plane survive (JNI's own
  // "modified UTF-8" would not carry them).
  static jstring NewString(JNIEnv* env, std::string_view utf8) {
    std::u16string units;
    units.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
      unsigned char lead = static_cast<unsigned char>(utf8[i]);
      char32_t code = 0xFFFD;
      std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
      if (length == 0 || i + length > utf8.size()) {
        length = 1;
      } else if (length == 1) {
        code = lead;
      } else {
        code = lead & (0x7F >> length);
        bool valid = true;
        for (std::size_t k = 1; k < length; ++k) {
          unsigned char next = static_cast<unsigned char>(utf8[i + k]);
          if ((next & 0xC0) != 0x80) { valid = false; break; }
          code = (code << 6) | (next & 0x3F);
        }
        if (!valid) { code = 0xFFFD; length = 1; }
      }
      i += length;
      if (code >= 0x10000) {
        code -= 0x10000;
        units.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
        units.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
      } else {
        units.push_back(static_cast<char16_t>(code));
      }
    }
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
  }

  static std::string ToString(JNIEnv* env, jstring text) {
    if (!text) return {};
    const jsize length = env->GetStringLength(text);
    std::u16string units(static_cast<std::size_t>(length), u'\0');
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    std::string utf8;
    utf8.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
      char32_t code = units[i];
      if (code >= 0xD800 && code < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000) {
        code = 0x10000 + ((code - 0xD800) << 10) + (units[++i] - 0xDC00);
      }
      if (code < 0x80) {
        utf8.push_back(static_cast<char>(code));
      } else if (code < 0x800) {
        utf8.push_back(static_cast<char>(0xC0 | (code >> 6)));
        utf8.push_back(static_cast<char>(0x80 | (code & 0x3F)));
      } else if (code < 0x10000) {
        utf8.push_back(static_cast<char>(0xE0 | (code >> 12)));
        utf8.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        utf8.push_back(static_cast<char>(0x80 | (code & 0x3F)));
      } else {
        utf8.push_back(static_cast<char>(0xF0 | (code >> 18)));
        utf8.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        utf8.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        utf8.push_back(static_cast<char>(0x80 | (code & 0x3F)));
      }
    }
    return utf8;
  }

 private:
  struct ThreadDetacher {
    JavaVM* vm;
    ~ThreadDetacher() { vm->DetachCurrentThread(); }
  };
  struct VmState {
    JavaVM* vm = nullptr;
    GlobalRef<jobject> classLoader;
  };
  // Never destroyed: global references must not be released after the VM
  // went down at process exit.
  static VmState& State() {
    static VmState* state = new VmState;
    return *state;
  }
};

}  // namespace engine::java
