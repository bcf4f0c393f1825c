#pragma once

#include <jni.h>

#include "engine/device/JavaBridge.h"

namespace keepsake {

/// The paperwork of one call into Java: its arguments and signature as JNI wants them, its result and its exception as
/// we do. All the local references made while it lives go with it.
class JniCall {
public:
    explicit JniCall(JNIEnv& env, const JavaArguments& arguments = {});

    /// By its dotted name.
    jclass FindClass(std::string_view name);
    std::string Signature(JavaResult result) const;
    const jvalue* Values() const { return _values.data(); }

    /// Clears a pending Java exception, and throws it as `JavaError`.
    void Check();
    template <class T>
    T Checked(T result) {
        Check();
        return result;
    }

    /// Checks, and reads a String or an Object.
    JavaValue ObjectResult(jobject object, JavaResult result);
    /// Lets the object outlive the call.
    JavaObject Keep(jobject object, std::string_view type);
    static jobject ReferenceOf(const JavaObject& object) { return static_cast<jobject>(object.handle.get()); }
    /// In UTF-8; empty for null.
    static std::string TextOf(JNIEnv& env, jstring text);

private:
    class LocalFrame {
    public:
        explicit LocalFrame(JNIEnv& env);
        LocalFrame(const LocalFrame&) = delete;
        ~LocalFrame() { _env.PopLocalFrame(nullptr); }

    private:
        JNIEnv& _env;
    };

    void Add(std::string_view descriptor, jvalue value);
    void Add(const JavaValue& argument);

    JNIEnv& _env;
    LocalFrame _frame;
    std::string _parameters;
    std::vector<jvalue> _values;
};

}  // namespace keepsake
