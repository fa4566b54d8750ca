#include "host/android/RelvaneAndroidAPI.h"

#include "engine/java/JavaEnvironment.h"
#include "host/DictionaryExtension.h"

namespace Pravik::Relvane::Internal {

using engine::java::JavaEnvironment;
using engine::java::LocalRef;

RelvaneAndroidAPI::RelvaneAndroidAPI() : logger(RVLogger::GetLogger("Relvane/U", "RelvaneAndroidAPI")) {
  JNIEnv* env = JavaEnvironment::Env();
  auto hostClass = JavaEnvironment::FindClass(env, "com.pravik.relvane.Relvane");
  if (hostClass) {
    if (jmethodID instance = JavaEnvironment::FindMethod(env, hostClass.Get(), "instance", 0, true)) {
      LocalRef<jobject> host(env, env->CallStaticObjectMethod(hostClass.Get(), instance));
      if (!JavaEnvironment::CheckException(env, "Relvane.instance") && host) {
        relvaneNativeAPI = engine::java::GlobalRef<jobject>(env, host.Get());
      }
    }
    initialize = JavaEnvironment::FindMethod(env, hostClass.Get(), "initialize", 0, false);
    executeTriggerName = JavaEnvironment::FindMethod(env, hostClass.Get(), "executeTrigger", 1, false);
    executeTriggerWithParameters = JavaEnvironment::FindMethod(env, hostClass.Get(), "executeTrigger", 2, false);
  }
  remoteAttributes = std::make_unique<RemoteAttributesAndroid>(relvaneNativeAPI.Get());
}

void RelvaneAndroidAPI::SetupPlugins() {
  logger->Verbose("SetupPlugins");
  if (!relvaneNativeAPI || !initialize) return;
  JNIEnv* env = JavaEnvironment::Env();
  env->CallVoidMethod(relvaneNativeAPI.Get(), initialize);
  JavaEnvironment::CheckException(env, "Relvane.initialize");
}

void RelvaneAndroidAPI::ExecuteTrigger(const std::string& triggerName) {
  logger->Verbose("executeTrigger: " + triggerName);
  if (!relvaneNativeAPI || !executeTriggerName) return;
  JNIEnv* env = JavaEnvironment::Env();
  LocalRef<jstring> name(env, JavaEnvironment::NewString(env, triggerName));
  env->CallVoidMethod(relvaneNativeAPI.Get(), executeTriggerName, name.Get());
  JavaEnvironment::CheckException(env, "Relvane.executeTrigger " + triggerName);
}

void RelvaneAndroidAPI::ExecuteTrigger(const std::string& triggerName, const TriggerDictionary& dictionary) {
  logger->Verbose("executeTrigger: " + triggerName);
  if (!relvaneNativeAPI || !executeTriggerWithParameters) return;
  JNIEnv* env = JavaEnvironment::Env();
  LocalRef<jstring> name(env, JavaEnvironment::NewString(env, triggerName));
  LocalRef<jstring> text(env, JavaEnvironment::NewString(env, DictionaryExtension::ToRelvaneJsonArrayString(dictionary)));
  env->CallVoidMethod(relvaneNativeAPI.Get(), executeTriggerWithParameters, name.Get(), text.Get());
  JavaEnvironment::CheckException(env, "Relvane.executeTrigger " + triggerName);
}

}  // namespace Pravik::Relvane::Internal
