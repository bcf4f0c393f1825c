#pragma once

#include <vector>

#include "game/data/enums/StoreEnums.h"
#include "game/shell/forms/VessikBaseUIForm.h"

namespace keepsake {

class Image;
class Label;

/// What a chest can give, and how often. Its argument is the `PrizeType`. The percentages are its own: keep them in
/// step with the weights in the table.
class PrizeRuleView final : public VessikBaseUIForm {
public:
    void Bind(Binder& layout) override;

private:
    void OnOpen(const std::any& userData) override;
    void FillRows();

    PrizeType _prizeType = PrizeType::Bronze;
    Ref<Node> _panel, _list;
    Ref<Label> _txtTitle;
    Ref<Image> _imgBox;
    /// One of each to a row.
    std::vector<Ref<Node>> _rows;
    std::vector<Ref<Image>> _icons;
    std::vector<Ref<Label>> _names, _percentages;
};

}  // namespace keepsake
