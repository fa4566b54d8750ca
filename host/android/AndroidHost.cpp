#include "host/android/AndroidHost.h"

#include "engine/java/JavaEnvironment.h"
#include "engine/java/JavaProxy.h"
#include "host/HostPlatform.h"
#include "host/android/EventDispatcherAndroid.h"
#include "host/android/LoggerAndroid.h"
#include "host/android/RelvaneAndroidAPI.h"

namespace Pravik::Relvane::Internal {

bool InstallAndroidHost(JNIEnv* env, jobject classLoader) {
  using engine::java::JavaEnvironment;
  JavaVM* vm = nullptr;
  if (env->GetJavaVM(&vm) != JNI_OK) return false;
  JavaEnvironment::UseVm(vm);
  if (classLoader) JavaEnvironment::UseClassLoader(env, classLoader);
  if (!engine::java::JavaProxy::Install(env)) return false;
  HostPlatform::Install(HostPlatform{
      .createRelvane = [] { return std::make_unique<RelvaneAndroidAPI>(); },
      .createEventDispatcher = [] { return std::make_unique<EventDispatcherAndroid>(); },
      .createLogger =
          [](const std::string& loggerName, const std::string& className) {
            return std::make_shared<LoggerAndroid>(loggerName, className);
          },
  });
  return true;
}

}  // namespace Pravik::Relvane::Internal
