/*
 * Rewrites the label's text twice and then works from the finished layout. When the text changes,
 * link tags are removed first and their places noted; next each picture tag gives way to a blank
 * as wide as the picture. Pooled child images are put over the blanks in `LateUpdate`, and a click
 * is compared with boxes computed from the same layout.
 */
#include "framework/ui/text/CorvaneLinkImageText.h"

#include <span>

#include "engine/core/Format.h"
#include "engine/core/Regex.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/text/StyledText.h"

namespace keepsake {

KEEPSAKE_SCRIPT(CorvaneLinkImageText);

namespace {

constexpr int VerticesPerCharacter = 4;
/// A blank as wide as its font size.
constexpr std::string_view EmSpace = "\u2003";
/// The share of a picture that hangs below the baseline, which puts it level with the letters.
constexpr float PictureDrop = 0.18f;

const Regex& ImageRegex() {
    // The attributes must stand in this order with single spaces. Percentages match too, so that
    // such a tag is taken out rather than shown.
    static const Regex regex(R"((?s)(?<tag><quad name=(?<name>.+?) size=(?<size>\d*\.?\d+%?) width=\d*\.?\d+%? />))");
    return regex;
}

const Regex& HrefRegex() {
    static const Regex regex(R"((?s)(?<tag><a href=(?<target>[^>\n\s]+)>(?<text>.*?)</a>))");
    return regex;
}

/// Replaces each match's "tag" by what `replace` makes of the match and of the result so far.
template <class Replace>
std::string ReplaceTags(std::string_view text, const Regex& regex, Replace replace) {
    std::string result;
    for (const Regex::Groups& match : regex.Matches(text)) {
        const std::string& tag = match.at("tag");
        const size_t at = text.find(tag);
        result += text.substr(0, at);
        // The text before the tag has been added by now, so `replace` can measure how much
        // precedes its match.
        result += replace(match, result);
        text.remove_prefix(at + tag.size());
    }
    return result.append(text);
}

int VertexCount(std::string_view text) {
    return static_cast<int>(DecodeUtf8(text).size()) * VerticesPerCharacter;
}

int LaidOutLength(std::string_view text) {
    return static_cast<int>(StyledText::FromTags(text).characters.size());
}

SpritePtr LoadSprite(const std::string& name) {
    const auto& load = *CorvaneLinkImageText::funLoadSprite;
    return load ? load(name) : SpriteLibrary::Get(name);
}

}  // namespace

void CorvaneLinkImageText::Bind(Binder& layout) {
    Label::Bind(layout);
    layout.Event("hrefClick", [this](const std::string&, Callback<> call) { onHrefClick.Add(this, std::move(call)); });
}

void CorvaneLinkImageText::OnTextChanged() {
    _outputText = GetOutputText(Text());
    _pictures.clear();
    // Pictures come after links: their places are counted in text that has lost its link tags, and
    // a picture inside a link is still found.
    _shownText = ReservePictures(_outputText, _pictures);
    SetLayoutDirty();
    if (IsRunning()) UpdateQuadImage();
}

// Links.

std::string CorvaneLinkImageText::GetOutputText(const std::string& text) {
    _hrefInfos.clear();
    return ReplaceTags(text, HrefRegex(), [this](const Regex::Groups& link, const std::string& before) {
        // With "Win " before a link on "the shop", 4 characters precede it and 8 are in it, so it
        // runs from vertex 16 to 47.
        const int start = VertexCount(before);
        _hrefInfos.push_back({start, start + VertexCount(link.at("text")) - 1, link.at("target")});
        return link.at("text");
    });
}

std::vector<CorvaneLinkImageText::HrefInfo> CorvaneLinkImageText::HrefInfos() const {
    std::vector<HrefInfo> links = _hrefInfos;
    for (HrefInfo& link : links) link.boxes = BoxesOf(link);
    return links;
}

/// The layout has no characters for tags, and one for a picture.
int CorvaneLinkImageText::CharactersBefore(int vertexIndex) const {
    // Cuts the text at the vertex and repeats the picture step on that piece. "Win ", a picture
    // and " in " give 4 + 1 + 4 = 9.
    const std::string before = EncodeUtf8(DecodeUtf8(_outputText).substr(0, vertexIndex / VerticesPerCharacter));
    std::vector<Picture> unused;
    return LaidOutLength(ReservePictures(before, unused));
}

std::vector<Rect> CorvaneLinkImageText::BoxesOf(const HrefInfo& link) const {
    // `endIndex` is the link's last vertex, so adding 1 leads to the character after it. A link
    // without text gets equal ends and therefore no box.
    const int first = CharactersBefore(link.startIndex), end = CharactersBefore(link.endIndex + 1);
    const auto inLink = [&](const TextLayout::Glyph& glyph) {
        return glyph.character >= first && glyph.character < end;
    };

    std::vector<Rect> boxes;
    for (const TextLayout::Line& line : Layout().lines) {
        const auto glyphs = std::span(Layout().glyphs).subspan(line.firstGlyph, line.glyphCount);
        const auto from = std::ranges::find_if(glyphs, inLink);
        if (from == glyphs.end()) continue;
        const TextLayout::Glyph& last = *std::prev(std::find_if_not(from, glyphs.end(), inLink));
        boxes.push_back(Rect::FromCorners(LayoutOrigin() + Vec2(from->origin.x, line.top - line.height),
                                          LayoutOrigin() + Vec2(last.origin.x + last.advance, line.top)));
    }
    return boxes;
}

void CorvaneLinkImageText::OnPointerClick(const PointerEvent& event) {
    const Vec2 point = GetNode().ToLocal(event.position);
    for (const HrefInfo& link : HrefInfos())
        if (std::ranges::any_of(link.boxes, [&](const Rect& box) { return box.Contains(point); }))
            return onHrefClick.Emit(link.name);
}

// Pictures.

std::string CorvaneLinkImageText::ReservePictures(std::string_view text, std::vector<Picture>& pictures) {
    return ReplaceTags(text, ImageRegex(), [&](const Regex::Groups& picture, const std::string& before) {
        // A size that the label cannot read, such as a percentage, would show as text.
        std::string blank = Format("<size={0}>{1}</size>", picture.at("size"), EmSpace);
        if (LaidOutLength(blank) != 1) return std::string();
        // `before` already holds the earlier blanks, each counted as one character. After "Win 50
        // " the blank is character 7.
        pictures.push_back({picture.at("name"), LaidOutLength(before)});
        return blank;
    });
}

void CorvaneLinkImageText::UpdateQuadImage() {
    GrowPool();
    for (size_t i = 0; i < _imagesPool.size(); ++i) {
        Image& image = *_imagesPool[i];
        const bool wanted = i < _pictures.size();
        if (wanted && (!image.GetSprite() || image.GetSprite()->name != _pictures[i].sprite))
            image.SetSprite(LoadSprite(_pictures[i].sprite));
        // Surplus images are switched off and kept for a later text; one without a sprite is
        // hidden as well.
        image.SetEnabled(wanted && image.GetSprite());
    }
    PlaceImages();
}

void CorvaneLinkImageText::GrowPool() {
    std::erase_if(_imagesPool, [](const Ref<Image>& image) { return !image; });
    // Images already among the children are taken over only while the pool is empty, so pooled
    // ones are not added again.
    if (_imagesPool.empty() && !_pictures.empty())
        for (Image* image : GetNode().FindAllInChildren<Image>())
            if (image->GetNode().ActiveInHierarchy()) _imagesPool.emplace_back(image);
    while (_imagesPool.size() < _pictures.size()) _imagesPool.emplace_back(GetNode().AddChild("Image").Add<Image>());
}

void CorvaneLinkImageText::PlaceImages() const {
    for (size_t i = 0; i < std::min(_pictures.size(), _imagesPool.size()); ++i) {
        const auto blank = std::ranges::find(Layout().glyphs, _pictures[i].character, &TextLayout::Glyph::character);
        if (blank == Layout().glyphs.end() || !_imagesPool[i]) continue;
        Node& node = _imagesPool[i]->GetNode();
        node.SetSize(Vec2(blank->size));
        // With the pivot at 0.5 and a size of 32 the node goes 16 right of the blank's origin and
        // 10.24 above it, so that the picture reaches 5.76 below the baseline.
        node.SetLocalPosition(LayoutOrigin() + blank->origin + (node.Pivot() - Vec2(0, PictureDrop)) * blank->size);
    }
}

}  // namespace keepsake
