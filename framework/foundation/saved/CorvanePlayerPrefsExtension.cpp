/*
 * Stores a list as one joined string per key and splits it again on reading. Items are joined
 * without escaping, so a string that contains the separator comes back as several items, and a
 * list must be read with the separator it was written with.
 */
#include "framework/foundation/saved/CorvanePlayerPrefsExtension.h"

#include "framework/foundation/CorvaneString.h"
#include "runtime/settings/Preferences.h"

namespace keepsake {
namespace {

constexpr char IntSeparator = '|';

template <class T>
std::vector<T> Read(std::string_view key, char separator, std::vector<T> whenAbsent) {
    const Preferences& store = Preferences::Current();
    return store.Has(key) ? CorvaneString::ToArray<T>(store.GetString(key), separator) : std::move(whenAbsent);
}

}  // namespace

bool CorvanePlayerPrefsExtension::SetIntArray(Key key, const std::vector<int>& values) {
    // The view has an explicit length of 1 because a lone character has no terminator.
    Preferences::Current().SetString(key, Join(values, {&IntSeparator, 1}));
    return !values.empty();
}

std::vector<int> CorvanePlayerPrefsExtension::GetIntArray(Key key, int defaultValue, size_t defaultSize) {
    return Read(key, IntSeparator, std::vector(defaultSize, defaultValue));
}

std::vector<int> CorvanePlayerPrefsExtension::GetIntArrayDefaultInts(Key key, std::vector<int> defaults,
                                                                     size_t defaultSize) {
    // The key exists here, so `defaults` is not even checked for its size.
    if (Preferences::Current().Has(key)) return GetIntArray(key);
    if (defaults.size() < defaultSize) throw std::invalid_argument("There are too few default values.");
    defaults.resize(defaultSize);
    return defaults;
}

bool CorvanePlayerPrefsExtension::SetStringArray(Key key, const std::vector<std::string>& values, char separator) {
    // Leaves the key untouched, so an earlier list stays stored, whereas SetIntArray overwrites it
    // with empty text.
    if (values.empty()) return false;
    Preferences::Current().SetString(key, Join(values, {&separator, 1}));
    return true;
}

std::vector<std::string> CorvanePlayerPrefsExtension::GetStringArray(Key key, char separator,
                                                                     const std::string& defaultValue,
                                                                     size_t defaultSize) {
    return Read(key, separator, std::vector(defaultSize, defaultValue));
}

}  // namespace keepsake
