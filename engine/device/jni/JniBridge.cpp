/*
 * Creates Java objects and arrays, calls Java methods, and passes on the messages that Java sends.
 * An operation opens a JniCall, looks up the class or method with the signature built from the
 * arguments, invokes it, and checks for a Java exception after those steps. What it returns is
 * converted or kept before the JniCall goes, because its local references go with it. Messages
 * come the other way, through a native method that finds the current bridge by a global pointer
 * under a mutex.
 */
#include "engine/device/jni/JniBridge.h"

#include "engine/device/jni/JniCall.h"

namespace keepsake {

namespace {

// Java's threads may send while the bridge comes or goes.
std::mutex listenerMutex;
// The native method is static and is handed no bridge, so it looks here. While this is null,
// messages are dropped.
JniBridge* listener = nullptr;

}  // namespace

JniBridge::JniBridge(JNIEnv& env, std::string_view messengerClass) : _env(env) {
    char name[] = "sendMessage";
    char signature[] = "(Ljava/lang/String;Ljava/lang/String;)V";
    const JNINativeMethod method{name, signature, reinterpret_cast<void*>(&OnMessage)};
    JniCall call(_env);
    // A class without a matching static native method leaves an exception, which is thrown from
    // here before the listener is set.
    call.Checked(_env.RegisterNatives(call.FindClass(messengerClass), &method, 1));

    const std::scoped_lock lock(listenerMutex);
    listener = this;
}

JniBridge::~JniBridge() {
    const std::scoped_lock lock(listenerMutex);
    // A bridge made later may have taken the place already, and must keep it.
    if (listener == this) listener = nullptr;
}

void JniBridge::OnMessage(JNIEnv* env, jclass, jstring entry, jstring text) {
    const std::scoped_lock lock(listenerMutex);
    // The texts are read with the sending thread's own env, as `_env` is valid on its own thread
    // alone. Holding the lock through Post makes the destructor wait until the message is
    // delivered.
    if (listener) listener->Post(JniCall::TextOf(*env, entry), JniCall::TextOf(*env, text));
}

JavaObject JniBridge::New(std::string_view className, const JavaArguments& arguments) {
    JniCall call(_env, arguments);
    const jclass type = call.FindClass(className);
    // JNI looks a constructor up as a method returning void. An int and a string give
    // "(ILjava/lang/String;)V".
    const jmethodID id = call.Checked(_env.GetMethodID(type, "<init>", call.Signature(JavaResult::Void).c_str()));
    return call.Keep(call.Checked(_env.NewObjectA(type, id, call.Values())), className);
}

JavaObject JniBridge::NewArray(std::string_view elementClass, const std::vector<JavaObject>& elements) {
    JniCall call(_env);
    const auto length = static_cast<jsize>(elements.size());
    const jobjectArray array = call.Checked(_env.NewObjectArray(length, call.FindClass(elementClass), nullptr));
    for (jsize i = 0; i < length; ++i) {
        // An element of the wrong class raises a Java exception, so the check comes before the
        // next JNI call. A null handle stores null.
        _env.SetObjectArrayElement(array, i, JniCall::ReferenceOf(elements[i]));
        call.Check();
    }
    // The suffix lets the array be passed as an argument later, when it is turned into a "["
    // descriptor.
    return call.Keep(array, std::string(elementClass) + "[]");
}

JavaValue JniBridge::Call(const JavaObject& object, std::string_view method, const JavaArguments& arguments,
                          JavaResult result) {
    const jobject target = JniCall::ReferenceOf(object);
    // JNI does not check for a null target itself, so this must come before GetObjectClass.
    if (!target) throw JavaError("Can not call '" + std::string(method) + "' on null.");
    JniCall call(_env, arguments);
    // The lookup goes by the object's real class, so a result kept as java.lang.Object still
    // answers to its own methods.
    const jmethodID id = call.Checked(
        _env.GetMethodID(_env.GetObjectClass(target), std::string(method).c_str(), call.Signature(result).c_str()));
    switch (result) {
        case JavaResult::Void: _env.CallVoidMethodA(target, id, call.Values()); return call.Checked(nullptr);
        case JavaResult::Boolean: return call.Checked(_env.CallBooleanMethodA(target, id, call.Values())) != JNI_FALSE;
        case JavaResult::Int: return call.Checked(_env.CallIntMethodA(target, id, call.Values()));
        default: return call.ObjectResult(_env.CallObjectMethodA(target, id, call.Values()), result);
    }
}

JavaValue JniBridge::CallStatic(std::string_view className, std::string_view method, const JavaArguments& arguments,
                                JavaResult result) {
    JniCall call(_env, arguments);
    const jclass type = call.FindClass(className);
    // The signature includes the return type: asking for an Object does not find a method declared
    // to return String.
    const jmethodID id =
        call.Checked(_env.GetStaticMethodID(type, std::string(method).c_str(), call.Signature(result).c_str()));
    switch (result) {
        case JavaResult::Void: _env.CallStaticVoidMethodA(type, id, call.Values()); return call.Checked(nullptr);
        case JavaResult::Boolean:
            return call.Checked(_env.CallStaticBooleanMethodA(type, id, call.Values())) != JNI_FALSE;
        case JavaResult::Int: return call.Checked(_env.CallStaticIntMethodA(type, id, call.Values()));
        default: return call.ObjectResult(_env.CallStaticObjectMethodA(type, id, call.Values()), result);
    }
}

}  // namespace keepsake
