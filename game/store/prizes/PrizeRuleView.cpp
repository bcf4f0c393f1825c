/*
 * Fills a form with the rewards of one chest and their chances. Opening takes the chest from the
 * argument, sets the title and picture, then fills one row for each entry of a fixed table and
 * fits the panel to the rows in use.
 */
#include "game/store/prizes/PrizeRuleView.h"

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "framework/ui/Localized.h"
#include "game/shell/CommonTools.h"

namespace keepsake {
namespace {

constexpr char Atlas[] = "ShopView";

struct Chance {
    RewardType type;
    int percent;
};

// Each list adds up to 100, as in 70 + 20 + 5 + 5 for bronze, and gives the order of the rows.
// Silver is the longest with six entries, so the layout needs six of each row part, or at() in
// FillRows throws.
std::vector<Chance> ChancesOf(PrizeType chest) {
    using enum RewardType;
    switch (chest) {
        case PrizeType::Bronze: return {{Gold, 70}, {Prop, 20}, {SilverKey, 5}, {NoAdsTicket, 5}};
        case PrizeType::Silver: return {{Gold, 60}, {GoldKey, 10}, {Prop, 10}, {Gem, 9}, {NoAdsTicket, 8}, {Gift, 3}};
        case PrizeType::Gold: return {{Gold, 40}, {Gem, 30}, {Prop, 15}, {NoAdsTicket, 10}, {Gift, 5}};
    }
    return {};
}

}  // namespace

KEEPSAKE_SCRIPT(PrizeRuleView);

void PrizeRuleView::Bind(Binder& layout) {
    VessikBaseUIForm::Bind(layout);
    layout.Field("_panel", _panel);
    layout.Field("_list", _list);
    layout.Field("_txtTitle", _txtTitle);
    layout.Field("_imgBox", _imgBox);
    layout.Field("_rows", _rows);
    layout.Field("_icons", _icons);
    layout.Field("_names", _names);
    layout.Field("_percentages", _percentages);
    layout.Action("OnCloseBtnClick", {this, [this] { Close(); }});
}

void PrizeRuleView::OnOpen(const std::any& userData) {
    VessikBaseUIForm::OnOpen(userData);
    // Without an argument the chest shown last stays, which is bronze at first.
    _prizeType = UserDataOr(userData, _prizeType);
    _txtTitle->SetText(Localized(Format("Chest/Name{0}", _prizeType)));
    CommonTools::SetIcon(_imgBox, Format("shop_box{0}", _prizeType), Atlas, true);
    FillRows();
}

// Whatever the panel holds besides the list keeps its height. With a panel of 900, a list of 500
// and six rows of 80, the panel becomes 900 - 500 + 480 = 880.
void PrizeRuleView::FillRows() {
    // After silver's six rows, bronze fills only four, and the other two must not stay on screen.
    for (const Ref<Node>& row : _rows) row->SetActive(false);
    float height = 0;
    size_t row = 0;
    for (const auto [type, percent] : ChancesOf(_prizeType)) {
        if (type == RewardType::Gift)
            CommonTools::SetIcon(_icons.at(row), _prizeType == PrizeType::Gold ? "gift2" : "gift1", Atlas);
        else
            CommonTools::SetIcon(_icons.at(row), type);
        _names.at(row)->SetText(Localized(Format("Chest/Reward{0}", static_cast<int>(type))));
        _percentages.at(row)->SetText(Format("{0}%", percent));
        _rows.at(row)->SetActive(true);
        height += _rows.at(row++)->Size().y;
    }
    // The list stretches with the panel.
    _panel->SetHeight(_panel->Size().y - _list->Size().y + height);
}

}  // namespace keepsake
