#pragma once

#include "engine/core/Json.h"
#include "engine/core/Parse.h"
#include "game/data/enums/PlatformEnums.h"

// The messages that the phone side sends to this game unasked.
namespace keepsake {

/// The link that the game was opened or installed with.
struct DeepLinkData {
    std::optional<std::string> mDeeplink;
    std::string mPassthrough;
    bool mIsDeferred = false;

    void Fields(JsonFields& json) {
        json("mDeeplink", mDeeplink)("mPassthrough", mPassthrough)("mIsDeferred", mIsDeferred);
    }
};

/// The ad network that brought the player.
struct AttrationData {
    std::string mNetwork;

    void Fields(JsonFields& json) { json("mNetwork", mNetwork); }
};

/// A remote switch.
struct ShuShuConfigData {
    std::string config_type, config_value;

    /// Throws `ParseError` when it is not a number.
    ShuShuConfigType ConfigType() const { return ShuShuConfigType{Parse<int>(config_type)}; }
    void Fields(JsonFields& json) { json("config_type", config_type)("config_value", config_value); }
};

/// A pushed offer; `content` is its JSON.
struct ShuShuPushData {
    std::string task_id, msg_type, content;

    ShuShuPushMsgType MsgType() const { return ShuShuPushMsgType{TryParse<int>(msg_type).value_or(0)}; }
    void Fields(JsonFields& json) { json("task_id", task_id)("msg_type", msg_type)("content", content); }
};

}  // namespace keepsake
