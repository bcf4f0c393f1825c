/*
 * Declares a form that owns no card state: it holds references to its two parts, filled in by
 * `Bind`, which must run before the form opens.
 */
#pragma once

#include "game/shell/forms/VessikBaseUIForm.h"

namespace keepsake {

class MonthlyCardContentView;
class TopContainer;

/// The monthly cards' tab.
class MonthlyCardView final : public VessikBaseUIForm {
public:
    void Bind(Binder& layout) override;

private:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void Localization() override;

    Ref<TopContainer> _topContainer;
    Ref<MonthlyCardContentView> _content;
};

}  // namespace keepsake
