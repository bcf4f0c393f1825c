/*
 * Checks how asset paths are built and how files and folders under a scratch directory are made,
 * cleaned, read and deleted. The fixture brings in TestFramework, whose scratch folder the file
 * tests write to. The expectations cover both the returned text and what is then found on disk.
 */
#include <gmock/gmock.h>

#include "framework/foundation/CorvaneAssetUtility.h"
#include "framework/foundation/CorvaneEnginePathExtension.h"
#include "framework/foundation/CorvaneFileUtils.h"
#include "framework/foundation/CorvaneFilesDataManager.h"
#include "tests/framework/TestFramework.h"

namespace keepsake {

namespace {

struct Paths : testing::Test, TestFramework {};

TEST_F(Paths, TemplatesThatBranchChooseTheRightFolder) {
    using Assets = CorvaneAssetUtility;
    // An atlas takes its folder from the text before the first underscore, so "Shop_Icons_2" lies
    // under "Shop". "_Odd" has nothing there and keeps its whole name as the folder.
    const std::pair<std::string, std::string> cases[] = {
        {Assets::GetUIFormAsset("Shop", "", "Modules"), "UI/Shop.xml"},
        {Assets::GetUIFormAsset("Shop", "Store", "Modules"), "Modules/Store/Layouts/Shop.xml"},
        {Assets::GetUISpriteAsset("icon", "Store"), "UI/Store/Sprites/icon.png"},
        {Assets::GetAtlasAsset("Shop_Icons_2"), "UI/Shop/Atlas/Shop_Icons_2.spriteatlas"},
        {Assets::GetAtlasAsset("_Odd"), "UI/_Odd/Atlas/_Odd.spriteatlas"},
        {Assets::GetDictionaryAsset("Default", CorvaneLoadType::OnlyTextInEditor),
         "Localization/English/Dictionaries/Default.bytes"}};
    for (const auto& [path, expected] : cases) EXPECT_EQ(path, "Assets/GameMain/Keepsake/" + expected);

    // A slash on both sides of a joint becomes one, while the empty piece still adds its own
    // joint, hence the double slash before "e".
    EXPECT_EQ(CorvaneEnginePathExtension::Combine({"a/", "/b", "c", "/d", "", "e"}), "a/b/c/d//e");
}

TEST_F(Paths, AFolderNameCannotLeadOutOfItsArea) {
    EXPECT_EQ(CorvaneFileUtils::GetCustomPath("/saves"), CorvaneFileUtils::SharedStorageFolder().string() + "/saves/");
    // Asking for the path has also created the folder.
    EXPECT_TRUE(std::filesystem::is_directory(CorvaneFileUtils::SharedStorageFolder() / "saves"));
    EXPECT_THROW(CorvaneFileUtils::GetCustomPath("saves/../../out"), std::invalid_argument);
}

TEST_F(Paths, CleaningAFolderSparesOnlyKeepFilesAndTheirFolders) {
    const Path root = scratch / "cache";
    // The nested "gone/deep" must vanish with its file, and "c.png" must go although it sits
    // beside a kept file.
    for (const char* file : {"a.png", "gone/deep/b.png", "kept/.gitkeep", "kept/c.png"}) WriteFile(root / file, "x");
    CorvaneFileUtils::RemoveEmptyDirectory(root);

    // A recursive iterator yields a folder before its contents, so the order of these two entries
    // is fixed.
    const std::vector<Path> left(std::filesystem::recursive_directory_iterator(root), {});
    EXPECT_THAT(left, testing::ElementsAre(root / "kept", root / "kept/.gitkeep"));
}

TEST_F(Paths, LinesAreAppendedAndReadBack) {
    auto& files = CorvaneFilesDataManager::Instance();
    for (const char* line : {"one", "", "three"}) files.CreateFile(scratch.Get(), "notes.txt", line);
    EXPECT_THAT(files.LoadFile(scratch.Get(), "notes.txt").value(), testing::ElementsAre("one", "", "three"));
    files.DeleteFile(scratch.Get(), "notes.txt");
    // A file that is gone gives an empty result, not an exception.
    EXPECT_FALSE(files.LoadFile(scratch.Get(), "notes.txt"));
}

}  // namespace

}  // namespace keepsake
