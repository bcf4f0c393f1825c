#pragma once

#include "engine/motion/Tween.h"
#include "game/shell/forms/VessikBaseUIForm.h"

namespace keepsake {

class Label;
class LinkPackItem;
class ScrollView;
struct LinkPackEventArgs;

/// The chained pack's form: a card for each remaining step, which move up as the first is taken.
///
/// In a layout: `cardPitch`, from one card to the next. The first card is the template of the others.
class LinkPackView final : public VessikBaseUIForm {
public:
    void Bind(Binder& layout) override;

private:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    void ShowChain();
    void RefreshView();
    Vec2 PlaceOf(int index) const;
    void PlayTakeAnimation();
    void OnLinkPackEvent(const LinkPackEventArgs& event);
    void CountDown();
    Routine AskForNextChain();

    Ref<Label> _txtTitle, _txtCountDown;
    Ref<Node> _endNode;
    Ref<ScrollView> _scroll;
    std::vector<Ref<LinkPackItem>> _items;
    Vec2 _firstPlace{0};
    float _cardPitch = 0;
    Tween _taking;
};

}  // namespace keepsake
