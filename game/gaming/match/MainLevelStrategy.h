#pragma once

#include "game/gaming/match/IGameModeStrategy.h"

namespace keepsake {

/// The main mode: a grade of a girl's story, played on one board.
class MainLevelStrategy final : public IGameModeStrategy {
public:
    void SetLevelData(GamingContext& context) const override;
    void OnGameFinish(GamingComponent& match) const override;
    void OnGameStartEvent(const GamingContext& context) const override;
    void OnGameEndEvent(const GamingContext& context, int endType) const override;
};

}  // namespace keepsake
