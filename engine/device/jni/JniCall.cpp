/*
 * Translates between our values and JNI's for the length of one call. Adding an argument extends
 * the signature and the value array together, so the two stay in step. The local frame opens
 * before the arguments are added, since their strings are local references, and closes when the
 * call is destroyed. What must last longer leaves as a UTF-8 string or a global reference, and a
 * Java exception leaves as a JavaError.
 */
#include "engine/device/jni/JniCall.h"

#include "engine/core/Strings.h"

namespace keepsake {

namespace {

// The room reserved in a frame. Filling a long array needs no more, because storing an element
// makes no local reference.
constexpr int LocalReferences = 32;
constexpr char StringDescriptor[] = "Ljava/lang/String;";

// JNI's own UTF-8 is a dialect that differs beyond U+FFFF, so texts cross as UTF-16.
constexpr char32_t FirstSupplementary = 0x10000;
constexpr char32_t HighSurrogate = 0xD800;
constexpr char32_t LowSurrogate = 0xDC00;
constexpr char32_t SurrogateCount = 0x400;

bool IsSurrogate(char32_t unit, char32_t kind) {
    return unit >= kind && unit < kind + SurrogateCount;
}

std::vector<jchar> ToUtf16(std::string_view text) {
    std::vector<jchar> units;
    for (const char32_t character : DecodeUtf8(text)) {
        if (character < FirstSupplementary) {
            units.push_back(character);
        } else {
            // U+1F600 leaves 0xF600 after the subtraction: 0x3D blocks of 0x400 and a rest of
            // 0x200, hence 0xD83D and 0xDE00.
            units.push_back(HighSurrogate + (character - FirstSupplementary) / SurrogateCount);
            units.push_back(LowSurrogate + (character - FirstSupplementary) % SurrogateCount);
        }
    }
    return units;
}

std::string FromUtf16(const std::vector<jchar>& units) {
    std::u32string text;
    for (const char32_t unit : units) {
        // A low surrogate is folded into the high one before it: 0xD83D and 0xDE00 become U+1F600
        // again. A surrogate without its partner goes on unchanged.
        if (!text.empty() && IsSurrogate(text.back(), HighSurrogate) && IsSurrogate(unit, LowSurrogate))
            text.back() = FirstSupplementary + (text.back() - HighSurrogate) * SurrogateCount + (unit - LowSurrogate);
        else
            text += unit;
    }
    return EncodeUtf8(text);
}

std::string DescriptorOf(std::string_view type) {
    // Each pair of brackets is peeled off the end and put in front: "java.lang.String[][]" becomes
    // "[[Ljava/lang/String;".
    if (type.ends_with("[]")) return '[' + DescriptorOf(type.substr(0, type.size() - 2));
    return 'L' + ReplaceAll(type, ".", "/") + ';';
}

const char* DescriptorOf(JavaResult result) {
    switch (result) {
        case JavaResult::Void: return "V";
        case JavaResult::Boolean: return "Z";
        case JavaResult::Int: return "I";
        case JavaResult::String: return StringDescriptor;
        default: return "Ljava/lang/Object;";
    }
}

}  // namespace

JniCall::LocalFrame::LocalFrame(JNIEnv& env) : _env(env) {
    if (env.PushLocalFrame(LocalReferences) == JNI_OK) return;
    // A failed push leaves an exception pending. Throwing from the constructor also means that the
    // destructor does not pop a frame that was never pushed.
    env.ExceptionClear();
    throw JavaError("The Java side is out of memory.");
}

JniCall::JniCall(JNIEnv& env, const JavaArguments& arguments) : _env(env), _frame(env) {
    // The frame is already a complete member here, so it is popped even if adding an argument
    // throws.
    for (const JavaValue& argument : arguments) Add(argument);
}

void JniCall::Add(std::string_view descriptor, jvalue value) {
    _parameters += descriptor;
    _values.push_back(value);
}

void JniCall::Add(const JavaValue& argument) {
    if (const auto* flag = std::get_if<bool>(&argument)) return Add("Z", {.z = *flag});
    if (const auto* number = std::get_if<int>(&argument)) return Add("I", {.i = *number});
    if (const auto* number = std::get_if<int64_t>(&argument)) return Add("J", {.j = *number});
    if (const auto* number = std::get_if<float>(&argument)) return Add("F", {.f = *number});
    if (const auto* number = std::get_if<double>(&argument)) return Add("D", {.d = *number});
    // The object goes by the type name it was kept under, and JNI matches signatures exactly: a
    // parameter declared as a base class is not found.
    if (const auto* object = std::get_if<JavaObject>(&argument))
        return Add(DescriptorOf(object->type), {.l = ReferenceOf(*object)});
    // Whatever is not text by now goes as a null String, and so fits only a parameter declared as
    // String.
    jstring string = nullptr;
    if (const auto* text = std::get_if<std::string>(&argument)) {
        const std::vector<jchar> units = ToUtf16(*text);
        string = Checked(_env.NewString(units.data(), static_cast<jsize>(units.size())));
    }
    Add(StringDescriptor, {.l = string});
}

jclass JniCall::FindClass(std::string_view name) {
    return Checked(_env.FindClass(ReplaceAll(name, ".", "/").c_str()));
}

std::string JniCall::Signature(JavaResult result) const {
    return '(' + _parameters + ')' + DescriptorOf(result);
}

void JniCall::Check() {
    if (!_env.ExceptionCheck()) return;
    const jthrowable thrown = _env.ExceptionOccurred();
    // Looking up and calling toString is not allowed while the exception is pending.
    _env.ExceptionClear();
    const jmethodID toString = _env.GetMethodID(_env.GetObjectClass(thrown), "toString", "()Ljava/lang/String;");
    const jobject description = _env.CallObjectMethod(thrown, toString);
    // toString may throw as well, and that exception must not stay pending for the next JNI call.
    _env.ExceptionClear();
    throw JavaError(TextOf(_env, static_cast<jstring>(description)));
}

JavaValue JniCall::ObjectResult(jobject object, JavaResult result) {
    // After an exception the result means nothing, so the check comes before it is read.
    Check();
    if (result == JavaResult::String) return TextOf(_env, static_cast<jstring>(object));
    return Keep(object, "java.lang.Object");
}

JavaObject JniCall::Keep(jobject object, std::string_view type) {
    // The last copy of the object deletes the reference through this env, so it must be dropped on
    // the env's thread while the virtual machine still runs.
    const auto release = [env = &_env](jobject kept) { env->DeleteGlobalRef(kept); };
    return {std::string(type), std::shared_ptr<void>(_env.NewGlobalRef(object), release)};
}

std::string JniCall::TextOf(JNIEnv& env, jstring text) {
    if (!text) return {};
    // The length counts UTF-16 units, not characters, which is what GetStringRegion copies.
    std::vector<jchar> units(env.GetStringLength(text));
    env.GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());
    return FromUtf16(units);
}

}  // namespace keepsake
