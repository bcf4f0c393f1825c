/*
 * Takes a snapshot of the unlocked girls with a picture for each, and answers the carousel's
 * questions about positions in it. Seats and pictures stay as they were when Current ran, while
 * StartIndex asks for readiness and power anew.
 */
#include "game/shell/home/girls/GirlRing.h"

#include <algorithm>
#include <limits>

#include "engine/core/Math.h"
#include "game/gaming/match/GamingComponent.h"
#include "game/girls/album/AlbumComponent.h"
#include "game/girls/roster/GirlsComponent.h"
#include "game/shell/GameEntry.h"

namespace keepsake {

namespace {

int GetGirlImgByGirlID(const GirlsData& girl) {
    // A ready girl shows the first picture of her current grade. If she is not ready, or the grade
    // has no valid picture, the album's last one is used.
    if (girl.IsReady()) {
        const std::vector<int> pictures =
            GameEntry::Girls->GetGirlGradePictureID(girl.GirlId, girl.CurStory, girl.CurGrade);
        if (!pictures.empty() && pictures.front() > 0) return pictures.front();
    }
    return GameEntry::Album->GetLastGetPicID(girl.GirlId);
}

}  // namespace

GirlRing GirlRing::Current() {
    GirlRing ring;
    for (const int girlId : GameEntry::Girls->GetAllGirlID())
        if (const GirlsData* girl = GameEntry::Girls->GetGirlsData(girlId); girl && girl->IsGirlUnlock)
            ring._seats.push_back({girlId, GetGirlImgByGirlID(*girl)});
    return ring;
}

const GirlRing::Seat& GirlRing::At(int index) const {
    // With three seats, index -1 gives seat 2 and index 4 gives seat 1.
    return _seats.at(Modulo(index, static_cast<int>(_seats.size())));
}

int GirlRing::IndexOf(int girlId) const {
    const auto seat = std::ranges::find(_seats, girlId, &Seat::girlId);
    return seat == _seats.end() ? -1 : static_cast<int>(seat - _seats.begin());
}

int GirlRing::StartIndex() const {
    int easiest = 0, leastPower = std::numeric_limits<int>::max();
    for (int index = 0; index < std::ssize(_seats); ++index) {
        const int girlId = _seats[index].girlId;
        if (!GameEntry::Girls->GetGirlsData(girlId)->IsReady()) continue;
        if (girlId == GameEntry::Gaming->GirlId()) return index;
        // On equal power the earlier seat wins. If nobody is ready, the result stays 0.
        if (const int power = GameEntry::Girls->GetGirlCurGradeAvgvalue(girlId); power < leastPower) {
            leastPower = power;
            easiest = index;
        }
    }
    return easiest;
}

}  // namespace keepsake
