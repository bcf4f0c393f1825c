#pragma once

#include <optional>

namespace keepsake {

/// A sign-in reward as the player takes it: plain, or doubled for a video or a ticket.
class SigninClaim {
public:
    static SigninClaim Daily() { return SigninClaim(std::nullopt); }
    static SigninClaim Milestone(int id) { return SigninClaim(id); }

    void TakePlain() const { Take(false); }
    /// Nothing is shown or spent for a claim that would be refused.
    void OfferDouble() const;

private:
    explicit SigninClaim(std::optional<int> milestoneId) : _milestoneId(milestoneId) {}

    bool CanTake() const;
    bool Take(bool isDouble) const;

    std::optional<int> _milestoneId;
};

}  // namespace keepsake
