// The bridge to the Java host "com.pravik.relvane.Relvane": plug-in setup,
// triggers (with the parameters text of DictionaryExtension) and remote
// attributes. If the host class is missing every call is logged and dropped.
#pragma once

#include <memory>

#include "engine/java/JavaRef.h"
#include "host/RVLogger.h"
#include "host/Relvane.h"
#include "host/android/RemoteAttributesAndroid.h"

namespace Pravik::Relvane::Internal {

class RelvaneAndroidAPI final : public Relvane {
 public:
  RelvaneAndroidAPI();
  ~RelvaneAndroidAPI() override { relvaneNativeAPI.Reset(); }

  // The host's Java singleton.
  static jobject JavaAPI() { return relvaneNativeAPI.Get(); }

  void SetupPlugins() override;
  void ExecuteTrigger(const std::string& triggerName) override;
  void ExecuteTrigger(const std::string& triggerName, const TriggerDictionary& dictionary) override;
  Pravik::Relvane::RemoteAttributes& GetRemoteAttributes() override { return *remoteAttributes; }

 private:
  static inline engine::java::GlobalRef<jobject> relvaneNativeAPI;

  std::shared_ptr<RVLogger> logger;
  std::unique_ptr<RemoteAttributesAndroid> remoteAttributes;
  jmethodID initialize = nullptr;
  jmethodID executeTriggerName = nullptr;
  jmethodID executeTriggerWithParameters = nullptr;
};

}  // namespace Pravik::Relvane::Internal
