#pragma once

#include "framework/platform/CorvaneModelBase.h"
#include "framework/platform/records/CallBackStatus.h"

namespace keepsake {

/// The result of a login on the phone side.
struct CorvaneNetLoginData : CorvaneModelBase {
    CallBackStatus mState{};
    /// The account and its name, at the login's provider.
    std::string OpenId, NickName;
    /// The address of the avatar.
    std::string Icon;
    std::string PlayerName, PlayerId;
    CallBackStatus Type{};

    CorvaneNetLoginData() = default;
    CorvaneNetLoginData(std::string openId, std::string nickName)
        : OpenId(std::move(openId)), NickName(std::move(nickName)) {}

    void Fields(JsonFields& json) {
        json("mState", mState)("openid", OpenId)("name", NickName)("iconurl", Icon);
        json("mNickName", PlayerName)("mUid", PlayerId)("mType", Type);
    }
};

}  // namespace keepsake
