// A panel's layout and painting: parchment in a gold frame, with enamel buttons like the game's own.
#include "engine/desktop/panel/Panel.h"

#include <array>
#include <sstream>
#include <utility>

namespace engine {
namespace {

// Lengths are in the picture's units, whatever the window's size.
constexpr float kWidth = 500;
constexpr float kPadding = 34;
constexpr float kGap = 14;
constexpr float kRadius = 16;
// Must hold the whole shadow, which Paint moves 8 down and which fades out some 11 beyond its
// outline: about 19 in all.
constexpr float kShadowReach = 32;
constexpr float kTitleHeight = 40;
constexpr float kLineHeight = 23;
constexpr float kControlHeight = 40;
constexpr float kButtonWidth = 132;
constexpr float kButtonHeight = 40;
constexpr float kBoxSize = 24;

constexpr Color kInk{0x3a, 0x16, 0x26};
constexpr Color kWine{0x7e, 0x16, 0x3c};
constexpr Color kVeil{0x14, 0x06, 0x1a, 140};
constexpr Gradient kShadow{{0x14, 0x06, 0x1a, 170}, {0x14, 0x06, 0x1a, 170}};
constexpr Gradient kDarkGold{{0x7c, 0x45, 0x16}, {0x55, 0x26, 0x0a}};
constexpr Gradient kGold{{0xff, 0xe9, 0x9c}, {0xc8, 0x86, 0x24}};
constexpr Gradient kParchment{{0xff, 0xf4, 0xd6}, {0xee, 0xd0, 0x94}};
constexpr Gradient kPaper{{0xf6, 0xe8, 0xc6}, {0xff, 0xfc, 0xf0}};
constexpr Gradient kEnamel{{0xb0, 0x34, 0x5c}, {0x5e, 0x12, 0x36}};
constexpr Gradient kEnamelLit{{0xe8, 0x58, 0x7c}, {0x9a, 0x24, 0x48}};
// Darker at the top than at the bottom, the reverse of the other enamels, so that the button looks
// sunken.
constexpr Gradient kEnamelPressed{{0x2e, 0x0a, 0x24}, {0x5e, 0x12, 0x36}};
constexpr Gradient kGloss{{255, 255, 255, 80}, {255, 255, 255, 10}};
constexpr Gradient kFocusGlow{{0xff, 0xb4, 0x30, 230}, {0xff, 0xb4, 0x30, 230}};

constexpr TextStyle kTitleStyle{27, true, kWine};
constexpr TextStyle kBodyStyle{18, false, kInk};
constexpr TextStyle kFieldStyle{22, false, kInk};
constexpr TextStyle kLabelStyle{19, true, {0xfe, 0xec, 0xc2}};

// A gold rim between two dark lines, round the given filling.
void PaintFramed(Canvas& canvas, Area area, float radius, float rim, Gradient filling)
{
    // Four boxes, each laid over the one before, leave only their rims in sight. The radius
    // shrinks with the inset to keep the corners concentric: radius 16 and rim 6 give insets 0, 1,
    // 6 and 7 with radii 16, 15, 10 and 9.
    canvas.Box(area, radius, kDarkGold);
    canvas.Box(area.Inset(1), radius - 1, kGold);
    canvas.Box(area.Inset(rim), radius - rim, kDarkGold);
    canvas.Box(area.Inset(rim + 1), radius - rim - 1, filling);
}

void PaintRule(Canvas& canvas, Area under)
{
    constexpr float kArm = 110, kStone = 5;
    constexpr Color kOldGold{0xb9, 0x84, 0x44};
    const Point centre{under.x + under.width / 2, under.y + under.height + 2};
    canvas.Line({centre.x - kArm, centre.y}, {centre.x + kArm, centre.y}, 1, kOldGold);
    const Area stone{centre.x - kStone, centre.y - kStone, 2 * kStone, 2 * kStone};
    // A radius of half the side turns the square into a disc.
    canvas.Box(stone, kStone, kDarkGold);
    canvas.Box(stone.Inset(1), kStone - 1, kEnamelLit);
}

} // namespace

// Fills each line with as many words as fit. It appends to mLines, so it may run only once for a
// panel.
void Panel::WrapMessage(float width)
{
    // Measured large, so that the breaks hold at every window size.
    constexpr float kMeasuringScale = 4, kSlack = 0.95f;
    std::istringstream paragraphs(mContent.message);
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        // Every paragraph starts a line of its own, and an empty one stays as a blank line.
        mLines.emplace_back();
        std::istringstream words(paragraph);
        // Splits at any white space, so several spaces in a row become one.
        for (std::string word; words >> word;) {
            const std::string longer = mLines.back().empty() ? word : mLines.back() + ' ' + word;
            // A word too wide for any line still goes on an empty one, and Text then cuts it at
            // the sides. With the panel's 432 units the limit is 410.4, the rest being a margin
            // for widths that differ a little at other scales.
            if (mLines.back().empty() || mFonts.Width(longer, kBodyStyle, kMeasuringScale) <= width * kSlack)
                mLines.back() = longer;
            else
                mLines.push_back(word);
        }
    }
}

// Sets the frame and the rows inside it, from the top down. Two message lines without a control
// give a height of 68 + 54 + 60 + 0 + 40 = 222, which in an 800 by 600 picture puts the frame at
// 150, 189.
void Panel::LayOut(Size picture)
{
    const float inner = kWidth - 2 * kPadding;
    WrapMessage(inner);
    const float messageHeight = float(mLines.size()) * kLineHeight;
    const float controlHeight = mContent.checkBox || mContent.textField ? kControlHeight : 0;
    // A row without height takes no gap either.
    const auto withGap = [](float height) { return height > 0 ? height + kGap : 0; };
    const float height =
        2 * kPadding + withGap(kTitleHeight) + withGap(messageHeight) + withGap(controlHeight) + kButtonHeight;
    mFrame = {std::round((float(picture.width) - kWidth) / 2), std::round((float(picture.height) - height) / 2), kWidth,
              height};

    // Half a gap is taken off above the title and given back below it, which makes room there for
    // the rule.
    float y = mFrame.y + kPadding - kGap / 2;
    const auto nextRow = [&](float rowHeight) {
        // The row starts at the old y, while y moves on to the next row.
        return Area{mFrame.x + kPadding, std::exchange(y, y + withGap(rowHeight)), inner, rowHeight};
    };
    mTitleArea = nextRow(kTitleHeight);
    y += kGap / 2;
    mMessageArea = nextRow(messageHeight);
    mControlArea = nextRow(controlHeight);

    // The confirming button is the rightmost.
    const float rowWidth = float(mContent.buttons.size()) * (kButtonWidth + kGap) - kGap;
    // The row of buttons is centred: two make 278, so the right end is 389 from the frame's left
    // and 111 from its right.
    const float right = mFrame.x + (kWidth + rowWidth) / 2;
    // Kept in the order of mContent.buttons, since one index serves for both lists in ControlAt,
    // Activate and PaintButton.
    for (size_t i = 0; i < mContent.buttons.size(); ++i)
        mButtonAreas.push_back(
            {right - kButtonWidth - float(i) * (kButtonWidth + kGap), y + 4, kButtonWidth, kButtonHeight});
}

// Whole window pixels, so that the text is not resampled.
Area Panel::ShownArea(float scale) const
{
    Area area = mFrame.Inset(-kShadowReach);
    // At scale 1.5, a left edge of 119 would fall on pixel 178.5, so it moves to 178 / 1.5. The
    // shift is less than a pixel, which the shadow's margin absorbs.
    area.x = std::floor(area.x * scale) / scale;
    area.y = std::floor(area.y * scale) / scale;
    return area;
}

Canvas Panel::Painted(float scale) const
{
    Canvas canvas(ShownArea(scale), scale, mFonts);
    Paint(canvas);
    return canvas;
}

// Inside the rounded corners, and whole window pixels inside the frame's smoothed edge at any scale.
Box Panel::Covered(const Viewport& viewport) const
{
    constexpr float kSmoothedEdge = 2; // window pixels
    constexpr float kSlack = 1;        // picture units
    const float edge = kSmoothedEdge / viewport.Scale() + kSlack;
    const auto pictureHeight = float(viewport.picture.height);
    // All four sides are rounded inwards, so that no pixel that is partly see-through gets in.
    const auto left = int(std::ceil(mFrame.x + edge));
    const auto right = int(std::floor(mFrame.x + mFrame.width - edge));
    // Flips y, which runs down in the layout but up in the result. Only top and bottom give way to
    // the corners, so the sides keep nearly the full width. With the frame at 189, height 222, a
    // picture height of 600 and scale 1, edge is 3, bottom 208 and top 392.
    const auto bottom = int(std::ceil(pictureHeight - (mFrame.y + mFrame.height) + kRadius + edge));
    const auto top = int(std::floor(pictureHeight - mFrame.y - kRadius - edge));
    // A frame too small for the margins gives an empty box, not a negative size.
    return {left, bottom, std::max(right - left, 0), std::max(top - bottom, 0)};
}

void Panel::Draw(GlRenderer& renderer, const Viewport& viewport)
{
    const float scale = viewport.Scale();
    // Painting is slow, so the texture is kept until Handle drops it or the window's scale
    // changes.
    if (!mPicture || mPaintedScale != scale) {
        mPicture = renderer.Upload(Painted(scale).GetPixels());
        // Its pixels lie on the window's, where smoothing would change nothing but the cost.
        mPicture->SetFilter(Filter::Nearest);
        mPaintedScale = scale;
    }

    const Area area = ShownArea(scale);
    const float pictureHeight = float(viewport.picture.height);
    renderer.LoadMatrix({});
    renderer.SetBlend({});
    renderer.SetScissorTest(false);
    renderer.SetHidden(Covered(viewport));
    renderer.DrawSolidRect({0, 0}, {float(viewport.picture.width), pictureHeight}, kVeil);
    // Lifted before the panel is drawn, which has to show in just that place.
    renderer.SetHidden({});
    const auto corner = [&](float u, float v) {
        // The size comes from the texture, not from the area, because the canvas rounds its size
        // up to whole pixels. This keeps one texel to one window pixel.
        return Vertex{area.x + u * float(mPicture->Width()) / scale,
                      pictureHeight - area.y - v * float(mPicture->Height()) / scale, u, v};
    };
    renderer.DrawTriangles(
        mPicture.get(), std::array{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 0), corner(1, 1), corner(0, 1)});
}

void Panel::Paint(Canvas& canvas) const
{
    constexpr float kRim = 6, kShadowSoftness = 22;
    // Painted from back to front, since each call covers the ones before.
    canvas.Box(mFrame.Moved(4, 8), 2 * kRadius, kShadow, kShadowSoftness);
    PaintFramed(canvas, mFrame, kRadius, kRim, kParchment);
    canvas.CentredText(mContent.title, kTitleStyle, mTitleArea);
    PaintRule(canvas, mTitleArea);

    Area line{mMessageArea.x, mMessageArea.y, mMessageArea.width, kLineHeight};
    for (const std::string& text : mLines) {
        canvas.CentredText(text, kBodyStyle, line);
        line.y += kLineHeight;
    }
    if (mContent.checkBox)
        PaintCheckBox(canvas);
    if (mContent.textField)
        PaintTextField(canvas);
    for (size_t i = 0; i < mButtonAreas.size(); ++i)
        PaintButton(canvas, int(i));
}

void Panel::PaintCheckBox(Canvas& canvas) const
{
    constexpr float kLabelGap = 6;
    // Box and label are centred as one.
    const float width = kBoxSize + kLabelGap + canvas.TextWidth(*mContent.checkBox, kBodyStyle);
    const Area box{std::round(mControlArea.x + (mControlArea.width - width) / 2),
                   mControlArea.y + (kControlHeight - kBoxSize) / 2, kBoxSize, kBoxSize};
    // The glow goes first, so that the frame covers all but its outer fringe.
    if (mHovered == kCheckBox)
        canvas.Box(box.Inset(-1), 8, kFocusGlow, 6);
    PaintFramed(canvas, box, 6, 2.5f, kPaper);
    if (mTicked) {
        // The low point of the tick, where its short and long strokes meet.
        const Point foot{box.x + 11, box.y + 17};
        canvas.Line({box.x + 7, box.y + 12}, foot, 3, kWine);
        canvas.Line(foot, {box.x + 21, box.y + 3}, 3, kWine);
    }
    canvas.Text(*mContent.checkBox, kBodyStyle, {box.x + kBoxSize + kLabelGap, box.y + kBoxSize / 2}, mControlArea);
}

void Panel::PaintTextField(Canvas& canvas) const
{
    PaintFramed(canvas, mControlArea, 8, 2.5f, kPaper);
    const Area room = mControlArea.Inset(10);
    const float caret = canvas.TextWidth(mEditor.BeforeCaret(), kFieldStyle);
    // Once the caret is past the right end, the text slides left by the excess: with 412 units of
    // room and the caret at 450, it starts 38 further left and the caret stands at the right end.
    const float start = room.x - std::max(0.0f, caret - room.width);
    canvas.Text(mEditor.Text(), kFieldStyle, {start, room.y + room.height / 2}, room);
    canvas.Line({start + caret + 1, room.y}, {start + caret + 1, room.y + room.height}, 1.5f, kWine);
}

void Panel::PaintButton(Canvas& canvas, int index) const
{
    const Area area = mButtonAreas[size_t(index)];
    const float radius = kButtonHeight / 2;
    const bool hovered = mHovered == index;
    // Looks pressed only while the pointer is still on it, which is when letting go would activate
    // it.
    const bool pressed = hovered && mPressed == index;
    // Reaches beyond the button, so it is painted before the frame.
    if (mFocused == index)
        canvas.Box(area.Inset(-2), radius + 2, kFocusGlow, 7);
    PaintFramed(canvas, area, radius, 3.5f, pressed ? kEnamelPressed : hovered ? kEnamelLit : kEnamel);
    if (!pressed)
        canvas.Box({area.x + 12, area.y + 6, area.width - 24, 12}, 6, kGloss);
    // The label sinks with the pressed button.
    canvas.CentredText(mContent.buttons[size_t(index)].label, kLabelStyle, area.Moved(0, pressed ? 1.5f : 0));
}

} // namespace engine
