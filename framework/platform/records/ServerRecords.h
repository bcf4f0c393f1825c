/*
 * Gives the server's records a shape in C++ and, through each `Fields`, their names in JSON. The
 * two are tied together only there: a member can be renamed freely, but changing a quoted name
 * changes what is exchanged with the server.
 */
#pragma once

#include "engine/core/Json.h"

// The records of the server's commands. What their type codes and reward texts mean is the server's business.
namespace keepsake {

struct CorvaneCondition {
    int Id = 0;
    int Value = 0;

    void Fields(JsonFields& json) { json("mId", Id)("mValue", Value); }
};

struct CorvaneMail {
    std::string Id;
    int Type = 0;
    std::string Content, Title, Reward, Date;
    int Receive = 0;

    void Fields(JsonFields& json) {
        json("mId", Id)("mType", Type)("mContent", Content)("mTitle", Title);
        json("mReward", Reward)("mDate", Date)("mReceive", Receive);
    }
};

struct CorvaneNoticeData {
    std::string Id, Content, Reward;
    // A number here, while `CorvaneMail` has its date as a text.
    int64_t Date = 0;
    int IsReceive = 0;
    std::string Signature;

    void Fields(JsonFields& json) {
        json("mId", Id)("mContent", Content)("mReward", Reward);
        json("mDate", Date)("mIsReceive", IsReceive)("mSignature", Signature);
    }
};

struct CorvaneRankingData {
    std::string Id;
    /// The place in the ranking.
    int Order = 0;
    // `NickName` travels as "mName", not as its own name with an "m" in front.
    std::string Icon, NickName;
    int Score = 0;
    int CrossId = 0;

    void Fields(JsonFields& json) {
        json("mId", Id)("mOrder", Order)("mIcon", Icon)("mName", NickName)("mScore", Score)("mCrossId", CrossId);
    }
};

struct UploadScoreData {
    int Score = 0;
    int CrossId = 0;
    int Type = 0;

    void Fields(JsonFields& json) { json("mScore", Score)("mCrossId", CrossId)("mType", Type); }
};

}  // namespace keepsake
