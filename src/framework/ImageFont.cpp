/*
 * Builds a font from a picture, a glyph file and a settings file, then measures text with it. The
 * glyph file fills the glyph table and finds the line height; the settings are read after it, so
 * that their values replace what it gave. Widths are summed in the font's own pixels and turned
 * into canvas units last. The scale calls share a current scale, a base scale and a flag that says
 * whether widths are scaled at all.
 */
#include "framework/ImageFont.h"

#include "engine/Log.h"
#include "framework/Board.h"
#include "framework/LineAttributes.h"
#include "framework/MissingAsset.h"

namespace {

constexpr unsigned kUnusedNumber = 2;
constexpr int kFullScalePercent = 100;

// Cuts at the last dot only, so "a.b.fnt" with ".png" becomes "a.b.png"; a name without a dot just
// gets the ending.
std::string WithEnding(std::string_view name, const char* ending)
{
    return std::string(name.substr(0, name.rfind('.'))) + ending;
}

std::string ResourcePath(const char* name, const char* ending, bool withResExt)
{
    return Board::GetResourceFolder() + PCImage::ResolutionName(WithEnding(name, ending), withResExt);
}

bool IsCode(int id)
{
    return id >= 0 && id <= 255;
}

// A damaged font may be absurdly wide, but its widths stay fit to add up.
int ToUnits(float length)
{
    // A float holds every whole number up to 2^24 exactly, and converting one beyond int's range
    // would be undefined.
    constexpr float kMost = 1 << 24;
    return int(std::clamp(length, -kMost, kMost));
}

} // namespace

ImageFont::ImageFont(const char* name, bool withResExt) : ImageFont(name, name, withResExt, true) {}

ImageFont::ImageFont(const char* name, const char* pictureName, bool withResExt)
    : ImageFont(name, pictureName, withResExt, false)
{
}

ImageFont::ImageFont(const char* name, const char* pictureName, bool withResExt, bool withKerning)
    : mPicture(std::make_unique<PCImage>(WithEnding(pictureName, ".png").c_str(), kUnusedNumber, true))
{
    // A bad picture is reported but doesn't stop the construction; the glyphs and settings are
    // still read.
    if (!mPicture->IsValid())
        ReportMissingAsset(ResourcePath(pictureName, ".png", true), "font picture");
    ReadGlyphs(ResourcePath(name, ".fnt", withResExt), withKerning);
    ReadSettings(ResourcePath(name, ".txt", withResExt));
}

void ImageFont::ReadGlyphs(const std::string& path, bool withKerning)
{
    const auto file = OpenForReading(path);
    bool anyGlyph = false;
    LineAttributes line(LineAttributes::Bare);
    while (file && line.ReadFrom(*file)) {
        if (line.Contains("char")) {
            const int id = line.Number("id");
            if (!IsCode(id))
                continue;
            anyGlyph = true;
            Glyph& glyph = mGlyphs[size_t(id)];
            glyph = {FRect{line.Pixels("x"), line.Pixels("y"), line.Pixels("width"), line.Pixels("height")},
                     line.Pixels("xoffset"), line.Pixels("yoffset"), line.Pixels("xadvance")};
            // The tallest glyph sets the line height: heights of 12, 18 and 15 give 18.
            mLineHeight = std::max(mLineHeight, int(glyph.source.height));
        } else if (withKerning && line.Contains("kerning")) {
            const int first = line.Number("first");
            const int second = line.Number("second");
            const int amount = line.Number("amount");
            // Where char is signed, codes above 127 turn negative here just as they do in a text,
            // so Kerning finds them.
            if (IsCode(first) && IsCode(second))
                mKerning[{char(first), char(second)}] = std::int8_t(amount);
            engine::Log("KERNING %d:%d %d", first, second, amount);
        }
    }
    // Also reached when the file didn't open, since the loop is then skipped.
    if (!anyGlyph)
        ReportMissingAsset(path, "font");
}

void ImageFont::ReadSettings(const std::string& path)
{
    const auto file = OpenForReading(path);
    char line[63]{};
    while (file && file->ReadLine(line, sizeof line)) {
        std::string_view rest = line;
        const std::string_view key = TakeWord(rest);
        const int value = LineAttributes::AsPixels(ParseDecimal(rest));
        if (key == "charspacing") {
            mCharSpacing = value;
        } else if (key == "offsetx") {
            mDrawOffsetX = value;
        } else if (key == "offsety") {
            mDrawOffsetY = value;
        } else if (key == "height") {
            mLineHeight = value;
        } else if (key == "scale") {
            // The file gives a percentage: 150 becomes 1.5, and 100 leaves widths unscaled.
            mScale = float(value) * 0.01f;
            mScaled = value != kFullScalePercent;
        }
    }
}

int ImageFont::GetHeight() const
{
    return ToUnits(mScale * float(mLineHeight) * Board::GetResToVirtualY());
}

void ImageFont::SetScale(float scale)
{
    mScale = mBaseScale = scale;
    mScaled = true;
}

void ImageFont::SetTemporaryScale(float factor)
{
    // The factor applies to the base scale, so base 2 with factor 0.8 gives 1.6, and repeated
    // calls don't compound. They don't nest either: a second call overwrites the saved flag.
    mSavedScaled = mScaled;
    mScale = mBaseScale * factor;
    mScaled = true;
}

void ImageFont::RestoreScale()
{
    mScale = mBaseScale;
    mScaled = mSavedScaled;
}

int ImageFont::StringWidth(std::string_view text, bool sevenBitOnly) const
{
    return int(Board::GetResToVirtualX() * float(StringWidth_(text, sevenBitOnly)));
}

int ImageFont::StringWidth_(std::string_view text, bool sevenBitOnly) const
{
    // 64 bits, because 65536 glyphs with advance and spacing both at 16384 already reach 2^31.
    std::int64_t sum = 0;
    for (const char character : text) {
        const Glyph& glyph = GlyphOf(character);
        // A skipped glyph adds no spacing either. Without the cast, bytes from 128 up would be
        // negative where char is signed and pass as seven-bit.
        if (glyph.IsDrawable() && !(sevenBitOnly && static_cast<unsigned char>(character) >= 128))
            sum += glyph.advance + mCharSpacing;
    }
    return ToUnits(float(sum) * (mScaled ? mScale : 1));
}

int ImageFont::CharWidth(char character) const
{
    // Rounds down for each character, so a sum of these can fall short of StringWidth: at half
    // scale two widths of 5 give 2 + 2, not 5.
    return int(Board::GetResToVirtualX() * float(GlyphOf(character).advance + mCharSpacing) * (mScaled ? mScale : 1));
}

int ImageFont::CharOffsetX(char character) const
{
    return int(Board::GetResToVirtualX() * float(GlyphOf(character).offsetX));
}

int ImageFont::Kerning(char first, char second) const
{
    const auto pair = mKerning.find({first, second});
    return pair == mKerning.end() ? 0 : pair->second;
}
