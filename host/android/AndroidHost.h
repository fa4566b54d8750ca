// Switches the bridge to the Java host: call once on the main thread, before
// the bridge is first used, with the JNI environment SDL gives the game (or an
// embedded VM in desktop tests) and the app's class loader (null to use
// FindClass). False when the Java side is missing; the desktop host stays.
#pragma once

#include <jni.h>

namespace Pravik::Relvane::Internal {

bool InstallAndroidHost(JNIEnv* env, jobject classLoader);

#if defined(__ANDROID__)
// The same with SDL's environment and the activity's class loader.
bool InstallAndroidHostFromSdl();
#endif

}  // namespace Pravik::Relvane::Internal
