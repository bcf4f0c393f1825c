#pragma once

#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Signal.h"

namespace keepsake {

/// A missing Java class or method, or an exception thrown by the Java side.
class JavaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A Java object, kept alive by its copies, which must not outlive their bridge.
struct JavaObject {
    /// Dotted, and followed by "[]" for an array. As an argument, it is the type of the parameter.
    std::string type;
    /// Only its bridge knows what this is.
    std::shared_ptr<void> handle;

    /// The same object, for a parameter that is declared as one of its bases.
    JavaObject As(std::string base) const { return {std::move(base), handle}; }
};

/// A boolean, int, long, float, double, String or object. `nullptr` is a null String, and the result of a void method.
using JavaValue = std::variant<std::nullptr_t, bool, int, int64_t, float, double, std::string, JavaObject>;
using JavaArguments = std::vector<JavaValue>;
enum class JavaResult { Void, Boolean, Int, String, Object };

/// The way to the phone's Java side, and back. A call finds its method by the types of its arguments and its result,
/// and throws `JavaError`. A null String comes back as an empty text. The Java side answers with messages, which are
/// delivered early in the next frame.
///
/// A bridge is made after the stage and before the start scene, and is the current one for as long as it lives.
class JavaBridge : public Object {
public:
    /// Null on a device with no Java side.
    static JavaBridge* Current();

    virtual JavaObject New(std::string_view className, const JavaArguments& arguments) = 0;
    virtual JavaObject NewArray(std::string_view elementClass, const std::vector<JavaObject>& elements) = 0;
    virtual JavaValue Call(const JavaObject& object, std::string_view method, const JavaArguments& arguments,
                           JavaResult result) = 0;
    virtual JavaValue CallStatic(std::string_view className, std::string_view method, const JavaArguments& arguments,
                                 JavaResult result) = 0;

    /// The name of an entry point, and its text. An exception ends that message only.
    Signal<std::string_view, std::string_view> Received;

protected:
    JavaBridge();

    /// May be called from any thread.
    void Post(std::string entry, std::string text);

private:
    void DeliverMessages();

    std::mutex _mutex;
    std::vector<std::pair<std::string, std::string>> _messages;
};

}  // namespace keepsake
