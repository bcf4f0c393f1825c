#pragma once

#include <string>

#include "runtime/core/Component.h"

namespace keepsake {

/// The three built-in redeem codes. Each works any number of times.
///
/// In a layout: `goldCode`, `autoPlayCode`, `developerCode`. One that is left empty is switched off.
class RedeemManager final : public Component {
public:
    static RedeemManager& GetInstance();

    void Bind(Binder& layout) override;
    /// Only the exact text counts, and a wrong one gets no answer.
    void RedeemCDK(std::string_view redeemCode) const;

private:
    std::string _goldCode, _autoPlayCode, _developerCode;
};

}  // namespace keepsake
