/*
 * Names sounds by their row number in the sound table. The numbers have gaps, so not every value
 * in the range has a name.
 */
#pragma once

namespace keepsake {

/// Rows of the sound table.
enum class SoundID {
    ButtonClick = 0,
    Release = 1,
    PopupAppear = 2,
    PopupDisappear = 3,
    Collect1 = 4,
    Collect2 = 5,
    Collect3 = 6,
    Fail = 7,
    Usebooster = 8,
    Usestar = 9,
    SmallChestOpen = 10,
    GetCoin = 11,
    Cost = 12,
    Music = 13,
    // Without its explicit number this would become 14 and point at another row.
    MainBGM = 24,
    GiftEff_Car = 27,
    GiftEff_Phone = 28,
    GiftEff_Bag = 29,
    HitPig = 30
};

}  // namespace keepsake
