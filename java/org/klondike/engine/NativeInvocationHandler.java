// Makes Java objects that implement a Java interface on behalf of C++: every
// call of an interface method goes to the native handler registered under
// nativeHandle. equals, hashCode and toString are answered here with the
// proxy's own identity, so the host can keep proxies in its collections.
package org.klondike.engine;

import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;

public final class NativeInvocationHandler implements InvocationHandler {
  private final long nativeHandle;

  private NativeInvocationHandler(long nativeHandle) {
    this.nativeHandle = nativeHandle;
  }

  public static Object newProxy(Class<?> javaInterface, long nativeHandle) {
    ClassLoader loader = javaInterface.getClassLoader();
    if (loader == null) loader = NativeInvocationHandler.class.getClassLoader();
    return Proxy.newProxyInstance(loader, new Class<?>[] {javaInterface},
        new NativeInvocationHandler(nativeHandle));
  }

  @Override
  public Object invoke(Object proxy, Method method, Object[] args) {
    String name = method.getName();
    int arity = args == null ? 0 : args.length;
    if (name.equals("equals") && arity == 1) return proxy == args[0];
    if (name.equals("hashCode") && arity == 0) return System.identityHashCode(proxy);
    if (name.equals("toString") && arity == 0) return Integer.toString(System.identityHashCode(proxy));
    return invokeNative(nativeHandle, name, args == null ? new Object[0] : args);
  }

  private static native Object invokeNative(long nativeHandle, String method, Object[] args);
}
