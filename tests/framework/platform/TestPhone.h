#pragma once

#include <functional>

#include "engine/core/Format.h"
#include "engine/device/JavaBridge.h"
#include "framework/platform/PlatformComponentBase.h"
#include "tests/framework/TestFramework.h"

namespace keepsake {

/// A Java side that notes each static call as "method argument argument", and says what the test tells it to.
class NotingBridge final : public JavaBridge {
public:
    /// The result of a call, given its note. By default false, or an empty text.
    std::function<JavaValue(const std::string&)> answer;

    std::vector<std::string> TakeCalls() { return std::exchange(_calls, {}); }

    JavaObject New(std::string_view, const JavaArguments&) override { return {}; }
    JavaObject NewArray(std::string_view, const std::vector<JavaObject>&) override { return {}; }
    JavaValue Call(const JavaObject&, std::string_view, const JavaArguments&, JavaResult) override { return nullptr; }
    JavaValue CallStatic(std::string_view, std::string_view method, const JavaArguments& arguments,
                         JavaResult result) override {
        if (method == "IsDebug") return false;
        std::string& note = _calls.emplace_back(method);
        for (const JavaValue& argument : arguments) {
            if (const auto* text = std::get_if<std::string>(&argument)) note += ' ' + *text;
            if (const auto* number = std::get_if<int>(&argument)) note += ' ' + ToString(*number);
        }
        if (answer && result != JavaResult::Void) return answer(note);
        return result == JavaResult::String ? JavaValue(std::string()) : JavaValue(false);
    }

private:
    std::vector<std::string> _calls;
};

/// A `TestFramework` with a facade of that class over a `NotingBridge`.
template <class Facade = PlatformComponentBase>
class TestPhone : public TestFramework {
public:
    TestPhone() { CorvaneGameEntryBase::Platform = platform; }

    NotingBridge bridge;
    Facade& platform = Add<Facade>();
};

}  // namespace keepsake
