/*
 * Parses one item of a layout's list, so that "Dialog 1" becomes the name "Dialog" and the number
 * 1.
 */
#include "runtime/core/GroupSpec.h"

#include "engine/core/Format.h"
#include "engine/core/Parse.h"
#include "engine/core/Strings.h"

namespace keepsake {

void ReadLayoutValue(std::string_view text, GroupSpec& group) {
    const std::vector<std::string> words = SplitWords(text);
    if (words.size() != 2) throw ParseError(Format("'{0}' is not a name and a number.", text));
    // A failed number parse throws before the assignment, leaving the group as it was.
    group = {words[0], Parse<int>(words[1])};
}

}  // namespace keepsake
