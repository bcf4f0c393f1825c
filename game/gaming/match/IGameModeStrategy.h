#pragma once

#include <memory>

#include "game/data/enums/MatchEnums.h"

namespace keepsake {

class GamingComponent;
struct GamingContext;

/// What a mode of play decides: what an attempt is made of, what finishing its board means, and how it is reported.
class IGameModeStrategy {
public:
    virtual ~IGameModeStrategy() = default;

    /// Fills a context that names its girl, story and grade. What cannot be found is left empty.
    virtual void SetLevelData(GamingContext& context) const = 0;
    /// Begins the settlement, or does nothing when the attempt is to go on.
    virtual void OnGameFinish(GamingComponent& match) const = 0;
    virtual void OnGameStartEvent(const GamingContext& context) const = 0;
    virtual void OnGameEndEvent(const GamingContext& context, int endType) const = 0;
};

class GameModeStrategyFactory {
public:
    static std::unique_ptr<IGameModeStrategy> CreateStrategy(GameModeType mode);
};

}  // namespace keepsake
