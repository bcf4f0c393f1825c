#include "framework/foundation/CorvaneListConvert.h"

#include <algorithm>

#include "framework/foundation/CorvaneDictionaryConvert.h"

namespace keepsake {

int CorvaneListConvert::indexOfInt(const UntypedList& list, int value) {
    for (int i = 0; list && i < std::ssize(*list); ++i)
        if (intValue(list, i) == value) return i;
    return -1;
}

UntypedList CorvaneListConvert::addList(const UntypedList& list, const UntypedList& other) {
    if (isEmpty(list)) return other;
    if (isEmpty(other) || list == other) return list;

    auto merged = std::make_shared<std::vector<std::any>>();
    for (int i = 0; i < std::max(std::ssize(*list), std::ssize(*other)); ++i) {
        const UntypedMap own = dictionaryValue(list, i), added = dictionaryValue(other, i);
        CorvaneDictionaryConvert::addEntriesFromDictionary(own, added);
        if (own || added) merged->emplace_back(own ? own : added);
    }
    return merged;
}

}  // namespace keepsake
