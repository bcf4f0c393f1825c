#pragma once

#include <vector>

// What the match opens its dialogs with, by value.
namespace keepsake {

struct GameReviveViewData {
    int cost = 0;  // In gold.
    bool isShowAD = false;
};

struct GameVictoryViewData {
    int girlId = 0;
    bool isCompleteGrade = false;
    int addGold = 0;  // For the wallet. The dialog grants it, as it does the next two.
    bool isBaseGoldReceived = false;
    int levelAddGold = 0;  // For the piggy bank.
    int addExp = 0;
    std::vector<int> getPicId;
    int ReserveGoldStartGold = 0;
    int ReserveGoldEndGold = 0;
    float CurGiftValue = 0;
    float NeedGiftValue = 0;
    float progress = 0;
};

struct GameFailViewData {
    int addGold = 0;  // The dialog grants it, unless it has been received.
    int addExp = 0;   // Already added.
    bool isBaseGoldReceived = false;
    int girlId = 0;
    float CurGiftValue = 0;
    float NeedGiftValue = 0;
    bool isOutSpace = false;
};

}  // namespace keepsake
