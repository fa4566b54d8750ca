#include "StandInHost.h"

#include <gtest/gtest.h>

#include "engine/java/EmbeddedJvm.h"
#include "host/android/AndroidHost.h"

namespace standin {
namespace {

class JvmEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    JavaVM* vm = engine::java::EmbeddedJvm::Start(KLONDIKE_TEST_CLASS_PATH);
    ASSERT_NE(vm, nullptr) << "class path " << KLONDIKE_TEST_CLASS_PATH;
    ASSERT_TRUE(Pravik::Relvane::Internal::InstallAndroidHost(Env(), nullptr));
  }
  // The VM stays up until the process ends: it cannot be made again.
};

[[maybe_unused]] ::testing::Environment* const kJvm = ::testing::AddGlobalTestEnvironment(new JvmEnvironment);

}  // namespace

void ResetHost() {
  CallVoid(Host().Get(), "reset", "()V");
  CallVoid(Dispatcher().Get(), "reset", "()V");
  auto logger = Class("com/pravik/relvane/log/Logger");
  Env()->CallStaticVoidMethod(logger.Get(), Env()->GetStaticMethodID(logger.Get(), "reset", "()V"));
}

void DeliverFromJavaThread(const std::string& type, const std::optional<std::string>& attributes) {
  auto dispatcher = Dispatcher();
  auto javaType = Str(type);
  LocalRef<jstring> javaAttributes;
  if (attributes) javaAttributes = Str(*attributes);
  CallVoid(dispatcher.Get(), "deliver", "(Ljava/lang/String;Ljava/lang/String;)V", javaType.Get(), javaAttributes.Get());
  CallVoid(dispatcher.Get(), "awaitDeliveries", "()V");
}

}  // namespace standin
