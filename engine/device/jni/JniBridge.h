#pragma once

#include <jni.h>

#include "engine/device/JavaBridge.h"

namespace keepsake {

/// The Java bridge over a real virtual machine, for a build that has one. Only the thread that `env` belongs to may
/// call it.
class JniBridge final : public JavaBridge {
public:
    /// The Java side sends its messages, from any thread, through a method of `messengerClass`:
    ///
    ///     static native void sendMessage(String entry, String text);
    JniBridge(JNIEnv& env, std::string_view messengerClass);
    ~JniBridge() override;

    JavaObject New(std::string_view className, const JavaArguments& arguments) override;
    JavaObject NewArray(std::string_view elementClass, const std::vector<JavaObject>& elements) override;
    JavaValue Call(const JavaObject& object, std::string_view method, const JavaArguments& arguments,
                   JavaResult result) override;
    JavaValue CallStatic(std::string_view className, std::string_view method, const JavaArguments& arguments,
                         JavaResult result) override;

private:
    static void JNICALL OnMessage(JNIEnv* env, jclass, jstring entry, jstring text);

    JNIEnv& _env;
};

}  // namespace keepsake
