#pragma once

#include <functional>

#include "engine/core/PerRun.h"
#include "engine/text/Label.h"
#include "engine/ui/PointerHandlers.h"

namespace keepsake {

class Image;

/// A label with pictures in its lines and links that can be tapped:
///
///     Win 50 <quad name=Common/icon_gold size=32 width=1 /> in <a href=shop>the shop</a>
///
/// A picture is a square of `size` units, shown by a child `Image`; one whose size is a percentage is left out.
///
/// In a layout: as a `Label`, and `hrefClick`.
class CorvaneLinkImageText : public Label, public ClickHandler {
public:
    struct HrefInfo {
        /// The link's first and last vertex, counting four for each character of `OutputText`, tags included.
        int startIndex, endIndex;
        /// The link's target.
        std::string name;
        /// One for each line it is on, in the node's space.
        std::vector<Rect> boxes;
    };

    /// Gives the sprite for a picture's name. While it is empty they come from the sprite library.
    static inline PerRun<std::function<SpritePtr(const std::string&)>> funLoadSprite;

    /// With the link's target.
    Signal<const std::string&> onHrefClick;

    CorvaneLinkImageText() { SetHitTarget(true); }

    void Bind(Binder& layout) override;

    /// The text without the tags of its links.
    const std::string& OutputText() const { return _outputText; }
    /// With their boxes as the text lies now.
    std::vector<HrefInfo> HrefInfos() const;

    void OnPointerClick(const PointerEvent& event) override;
    void LateUpdate() override { PlaceImages(); }

protected:
    /// Takes out the tags of the links, and notes where they were.
    virtual std::string GetOutputText(const std::string& text);

    std::string_view ShownText() const override { return _shownText; }
    void OnTextChanged() override;
    void OnEnable() override { UpdateQuadImage(); }

private:
    struct Picture {
        std::string sprite;
        /// The blank that holds its place, among the laid-out characters.
        int character;
    };

    static std::string ReservePictures(std::string_view text, std::vector<Picture>& pictures);
    int CharactersBefore(int vertexIndex) const;
    std::vector<Rect> BoxesOf(const HrefInfo& link) const;
    void UpdateQuadImage();
    void GrowPool();
    void PlaceImages() const;

    std::string _outputText, _shownText;
    std::vector<HrefInfo> _hrefInfos;
    std::vector<Picture> _pictures;
    std::vector<Ref<Image>> _imagesPool;
};

}  // namespace keepsake
