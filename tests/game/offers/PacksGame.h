#pragma once

#include "desktop/sdk/OrderLedger.h"
#include "game/data/rows/ShellRows.h"
#include "game/girls/gifts/GiftComponent.h"
#include "game/offers/chain/LinkPackComponent.h"
#include "game/offers/daily/DailyPackComponent.h"
#include "game/offers/fail/FailLimitPackComponent.h"
#include "game/offers/pushed/LimitPackComponent.h"
#include "game/offers/starter/CommercialPackComponent.h"
#include "game/shell/forms/UIExtension.h"
#include "game/shell/time/TimeComponent.h"
#include "runtime/tables/DataTableComponent.h"
#include "tests/game/store/StoreGame.h"

namespace keepsake {

/// The game, with the words that tests of the packs need.
class PacksGame : public StoreGame {
public:
    using StoreGame::StoreGame;

    static DateTime Now() { return GameEntry::Time->CurrentTime(); }
    static bool OwnsGift(int giftId) { return GameEntry::Gift->GetGiftIsUnLock(giftId); }
    static void GiveGift(int giftId) { GameEntry::Gift->UnlockGift(giftId, 0, 0, "0"); }

    /// Starts again when the game's clock reads that, give or take the time that starting takes.
    void RestartAt(DateTime time, Ending ending = Ending::Quit) { Restart(ending, (time - Now()).TotalSeconds()); }

    /// Also those that the home screen brings up as others close.
    void CloseDialogs() {
        for (bool closedAny = true; std::exchange(closedAny, false);) {
            Step(3);
            for (const int id : Forms()) {
                if (!IsOpen(id) || UIExtension::GetUIFormInfo(UIFormId{id})->UIGroupName != "Dialog") continue;
                UIExtension::CloseUIForm(UIFormId{id});
                closedAny = true;
            }
        }
    }

    /// Opens the form on a clear screen, and lets it settle.
    void Visit(UIFormId form) {
        CloseDialogs();
        Open(form);
        Wait(0.5);
    }

    /// Presses a button that starts a purchase, and takes what the store's answer brings.
    void BuyWith(std::string_view action) {
        Press(action);
        ConfirmReward();
    }

    void Push(int messageType, const std::string& content) {
        OrderedMap<std::string, std::string> message;
        message["task_id"] = "task";
        message["msg_type"] = std::to_string(messageType);
        message["content"] = content;
        Send("ShuShuPush", ToJson(message));
        Step(2);
    }
    void PushPack(const LimitPackData& pack) { Push(1, ToJson(pack)); }
    void PushFailPack(const FailPackPushData& offer) { Push(4, ToJson(offer)); }

    static LimitPackData GoldPack(int gold, int hours, int order = 1) {
        LimitPackData pack;
        pack.package_type = "2";
        pack.product_id = "50";
        pack.limit_time = std::to_string(hours);
        pack.order = std::to_string(order);
        pack.discount = "70";
        pack.reward = {{RewardType::Gold, gold}};
        return pack;
    }

    /// Whether the store was asked for money since the calls were last taken.
    bool TakeAskedToPay() {
        return std::ranges::any_of(TakeCalls(), [](const JavaCall& call) { return call.method == "toPay"; });
    }
};

}  // namespace keepsake
