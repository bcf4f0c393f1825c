/*
 * Checks the tables behind characters, their stories and grades, player levels and regional
 * orders. CheckStories counts the stories of each character, and CheckRegions uses that count as
 * the list of characters that exist. CheckGrades goes through the stories again to tie each grade
 * to one. Numbering is checked by counting rows as they come, so the rows of one story or
 * character must stand in ascending order, though those of others may lie between them.
 */
#include <algorithm>
#include <map>
#include <set>

#include <fmt/format.h>

#include "bake/tables/TableRules.h"
#include "bake/tables/TableSources.h"
#include "game/data/Constant.h"

namespace keepsake::bake {
namespace {

constexpr int StoriesOfGirl = 5;
constexpr size_t StagesOfGrade = 3;
// The character that must come first in every RoleOrder, and whose first story must be open at
// level 1.
constexpr int PackagedGirl = 1;

/// Downloads are ordered by an id's last digit: 0 for a story's opening, then one for each grade.
bool IsMediaId(int id, int lastDigit) {
    // The test for above 0 is needed because 0 and -10 also leave the remainder 0, which is the
    // digit of an opening.
    return id > 0 && id % 10 == lastDigit;
}

/// The two picture sets may share an id, but two rows may not.
template <class Row>
void CheckMedia(const Row& row, int normal, int deep, int lastDigit, std::set<int>& taken) {
    // The set folds two equal ids into one. Without it, a row that uses one id for both picture
    // sets would clash with itself in `taken`.
    for (const int id : std::set{normal, deep}) {
        row.Require(IsMediaId(id, lastDigit), fmt::format("media id {} must be above 0 and end in {}", id, lastDigit));
        row.Require(taken.insert(id).second, fmt::format("media id {} is used twice", id));
    }
}

/// Gives how many stories each character has.
std::map<int, int> CheckStories(const SourceTable<CorvaneGirlsStageInfo>& stories) {
    std::map<int, int> counts;
    // CheckGrades has a set of its own. The two need not be compared, since ids of openings end in
    // 0 and those of grades in the grade's number, which starts at 1.
    std::set<int> media;
    for (const auto& story : stories) {
        // A new character's count starts at 0, so its first row must be story 1. The count goes up
        // even on a breach: after 1, 3, 4 both 3 and 4 are reported, as 2 and 3 were due.
        story.Require(story.Story == ++counts[story.GirlsID], "a character's stories must run from 1 without gaps");
        CheckMedia(story, story.NormalOpen, story.DeepOpen, 0, media);
        if (story.GirlsID == PackagedGirl && story.Story == 1)
            story.Require(story.GirlsUnlock == 1 && story.StoryUnlock == 1, "the first story must open at level 1");
    }
    stories.Require(counts.contains(1) && counts.contains(2), "characters 1 and 2 must exist");
    for (const auto& [girl, count] : counts)
        stories.Require(count == StoriesOfGirl, fmt::format("character {} needs {} stories", girl, StoriesOfGirl));
    return counts;
}

void CheckGrades(const SourceTable<CorvaneGirlsInfo>& grades, const SourceTable<CorvaneGirlsStageInfo>& stories) {
    std::map<std::pair<int, int>, int> counts;
    // Every known story starts with 0 grades. A story that no grade names thus keeps its 0 and is
    // reported in the last loop.
    for (const auto& story : stories) counts[{story.GirlsID, story.Story}] = 0;

    std::set<int> media;
    for (const auto& grade : grades) {
        // The lookup uses `find` rather than `[]`, which would add the unknown story and hide the
        // breach.
        const auto count = counts.find({grade.GirlsID, grade.Story});
        if (!grade.Require(count != counts.end(), "GirlsStageInfo has no such story")) continue;
        grade.Require(grade.Grade == ++count->second, "a story's grades must run from 1 without gaps");
        // The size is tested first, so `front` is not reached on an empty list. The search looks
        // for a neighbour that does not rise: 10, 20, 20 fails at its last pair.
        grade.Require(grade.Value.size() == StagesOfGrade && grade.Value.front() > 0 &&
                          std::ranges::adjacent_find(grade.Value, std::greater_equal{}) == grade.Value.end(),
                      "Value must be three rising thresholds");
        grade.Require(grade.Avgvalue.size() == StagesOfGrade, "Avgvalue must be three numbers");
        CheckMedia(grade, grade.NormalPictures, grade.DeepPictures, grade.Grade, media);
        if (grade.Story == 1 && grade.Grade == 1)
            grade.Require(grade.Unlock == 1, "a character's first grade must have Unlock 1, as she can be bought");
    }
    for (const auto& story : stories) {
        // `at` cannot throw here, because the first loop made an entry for each of these same
        // stories.
        story.Require(counts.at({story.GirlsID, story.Story}) == Constant::GradeNormalLevel,
                      fmt::format("a story needs {} grades in GirlsInfo", Constant::GradeNormalLevel));
    }
}

void CheckPlayerLevels(const SourceTable<CorvaneExpInfo>& levels) {
    levels.RequireIdsFromOne(Constant::MaxLevel);
    int previous = -1;
    for (const auto& level : levels) {
        // Each level needs more than the row before it, so 0, 50, 50 is reported at the third row.
        level.Require(level.Id == 1 ? level.Exp == 0 : level.Exp > previous, "Exp must rise from 0");
        previous = level.Exp;
    }
}

void CheckRegions(const SourceTable<CorvaneResourceRegionInfo>& regions, const std::map<int, int>& girls) {
    bool anyReorders = false;
    for (const auto& region : regions) {
        const std::vector<int>& order = region.RoleOrder;
        region.Require(order.front() == PackagedGirl, "character 1 is the packaged one and must stay first");
        // A repeated character makes the set smaller than the list: 1, 2, 2 has three entries but
        // only two distinct ones.
        region.Require(std::set(order.begin(), order.end()).size() == order.size() &&
                           std::ranges::all_of(order, [&](int girl) { return girls.contains(girl); }),
                       "RoleOrder must name existing characters, each once");
        // One row must meet all of these conditions by itself. An ascending order such as 1, 2, 3
        // does not count as reordered, whereas 1, 3, 2 does.
        anyReorders |= region.Enable == 1 && region.Platform == "Android" && region.UserGroup == "NewNormal" &&
                       region.Languages != std::vector<std::string>{"English"} && !std::ranges::is_sorted(order);
    }
    regions.Require(anyReorders, "an enabled Android, NewNormal row must reorder the characters for some language");
}

}  // namespace

void CheckStoryRules(const TableSources& tables) {
    const auto& stories = tables.Get<CorvaneGirlsStageInfo>();
    // The stories are checked while the arguments are built, so the count of characters is
    // complete before any region is looked at.
    CheckRegions(tables.Get<CorvaneResourceRegionInfo>(), CheckStories(stories));
    CheckGrades(tables.Get<CorvaneGirlsInfo>(), stories);
    CheckPlayerLevels(tables.Get<CorvaneExpInfo>());
}

}  // namespace keepsake::bake
