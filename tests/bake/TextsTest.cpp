/*
 * Checks the dictionaries and layouts that the player reads. The first tests bake texts and
 * layouts that they write themselves and compare the output or the full list of faults. The last
 * bakes nothing: it searches the game's own layout files for words that would escape translation.
 */
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include <gtest/gtest.h>

#include "bake/builtin/LayoutBaker.h"
#include "bake/texts/TextBaker.h"
#include "tests/bake/ScratchContent.h"

namespace keepsake::bake {
namespace {

void WriteTexts(const ScratchContent& content, const std::string& portuguese) {
    // Seven languages share the same two rows, so the Portuguese file, the eighth, is the one
    // place where a test can bring in a fault.
    for (const std::string language : {"English", "Japanese", "Russian", "Spanish", "German", "French", "Korean"})
        content.Write("texts/" + language + ".tsv", "A\tおはよう\nB\t{0} of {1}\n");
    content.Write("texts/Portuguese.tsv", portuguese);
}

TEST(TextBaker, WritesADictionaryUnderTheGamesNameForTheLanguage) {
    ScratchContent content;
    // The file holds a backslash and an n, not a line break. The baker must turn them into a real
    // line break, which JSON then writes as \n again. B has its placeholders in another order than
    // English, which is allowed.
    WriteTexts(content, "A\t\"Olá\"\\nAmara\nB\t{1}: {0}\n");
    ASSERT_EQ(content.Run(BakeTexts), "");
    const auto& assets = content.plan.Groups().at("Base").assets;
    EXPECT_EQ(assets.at("Assets/GameMain/Keepsake/Localization/PortuguesePortugal/Dictionaries/Default.json").MakeNow(),
              R"([{"A":"\"Olá\"\nAmara","B":"{1}: {0}","Language":"PortuguesePortugal"}])");
}

TEST(TextBaker, NamesTheRowAndReasonOfAFault) {
    const std::pair<std::string, std::string> cases[] = {
        {"A\ta\n", "English.tsv:2: B is missing from texts/Portuguese.tsv"},
        {"A\ta\nB\t{0}{1}\nC\tc", "Portuguese.tsv:3: C is missing from texts/English.tsv"},
        {"A\ta\nB\t{0}{1}\nA\tb", "Portuguese.tsv:3: A is given twice"},
        {"A\ta\nB\t{0}{1}\nC c", "Portuguese.tsv:3: expected a key, a tab and a text"},
        {"A\ta\nB\t{0}{2}", "Portuguese.tsv:2: B has other placeholders than in texts/English.tsv"},
        {"A\t\U0001F600\nB\t{0}{1}", "Portuguese.tsv:1: A uses U+1F600, which no shipped font has"},
        {"A\tol\xE1\nB\t{0}{1}", "Portuguese.tsv:1: A uses U+FFFD, which no shipped font has"},
    };
    for (const auto& [portuguese, fault] : cases) {
        ScratchContent content;
        WriteTexts(content, portuguese);
        // The whole output is compared, so a second fault from the same text would fail the case.
        EXPECT_EQ(content.Run(BakeTexts), "texts/" + fault);
    }
}

TEST(LayoutBaker, RefusesUnknownSpritesAndKeysAndARepeatedName) {
    ScratchContent content;
    // These are the only names known to the plan. Kit/{n} passes undeclared, as its placeholder
    // has yet to be filled, and so does the literal.
    content.plan.Declare(NameKind::Sprite, "Kit/a");
    content.plan.Declare(NameKind::Text, "UI/A");
    content.Write("layouts/a/Form.xml", R"(<Piece title=""><Node sprite="Kit/a" text="UI/A" literal="x" icon="Kit/{n}">
        <Image sprite="Kit/b"/>
        <Button label.text="UI/B"/></Node></Piece>)");
    content.Write("layouts/b/Form.xml", "<Node/>");
    // Baking goes on after a fault, so all three are listed. A layout is known by its file name
    // without the folder, which is why the second Form is refused.
    EXPECT_EQ(content.Run(BakeLayouts),
              "layouts/a/Form.xml:2: there is no sprite Kit/b\n"
              "layouts/a/Form.xml:3: there is no text key UI/B\n"
              "layouts/b/Form.xml: another folder already has a layout Form");
}

// A literal is shown as it is in every language, so one that holds words would be English in all eight. The
// developers' tools, inside a match too, and the game's own name are the exceptions.
TEST(Layouts, ShowThePlayerNoWordsThatAreNotTranslated) {
    // A word is two letters or more, so a literal such as "x" passes. Developer elements are
    // matched up to the closing tag of the same name, with [\s\S] because a dot does not cross
    // lines.
    const std::regex literal(R"re(literal="([^"]*)")re"), word("[A-Za-z]{2,}"), placeholder(R"(\{\w+\})"),
        developerTools(R"(<(\w*Developer\w*)[\s\S]*?</\1>)");
    for (const auto& entry : std::filesystem::recursive_directory_iterator("content/layouts")) {
        if (entry.path().extension() != ".xml" || entry.path().parent_path().filename() == "tools") continue;
        std::stringstream text;
        text << std::ifstream(entry.path()).rdbuf();
        // The result is kept in a variable because the match iterator below points into it.
        const std::string layout = std::regex_replace(text.str(), developerTools, "");
        for (std::sregex_iterator found(layout.begin(), layout.end(), literal), end; found != end; ++found) {
            // Placeholders go first, or their names would count as words: "{count}/3" leaves "/3".
            const std::string shown = std::regex_replace((*found)[1].str(), placeholder, "");
            const bool isAllowed = shown == "Keepsake" || shown == "GM";
            EXPECT_TRUE(isAllowed || !std::regex_search(shown, word)) << entry.path() << ": " << shown;
        }
    }
}

}  // namespace
}  // namespace keepsake::bake
