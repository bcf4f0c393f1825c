/*
 * Declares the form that introduces a booster, and the data its opener passes in, which the form
 * holds from `OnOpen` on.
 */
#pragma once

#include <string>

#include "game/data/enums/EconomyEnums.h"
#include "game/shell/forms/VessikBaseUIForm.h"

namespace keepsake {

class Image;
class Label;

struct PropGuideViewData {
    PropItemType propItemType = PropItemType::Draw;
    std::string propItemName, propItemDesc;  // Keys.
    // May be empty: `GuideComponent::CheckNeedGuide` passes none.
    Callback<> onClose;
};

/// Introduces a booster. Its one button unlocks it.
class PropGuideView final : public VessikBaseUIForm {
public:
    void Bind(Binder& layout) override;

private:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnOkClick();

    Ref<Label> _txtName, _txtDesc;
    Ref<Image> _icon;
    PropGuideViewData _data;
};

}  // namespace keepsake
