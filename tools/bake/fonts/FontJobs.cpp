/*
 * Plans a job for each line of the font list, and one for each of two outline typefaces that are
 * copied as they are. Planning only parses the line and digests the inputs; the drawing waits
 * until the job's make runs, or is skipped if the result is cached. MakeFont then draws the
 * glyphs, packs them into one picture and lists where each lies.
 */
#include "bake/fonts/FontJobs.h"

#include "bake/core/Digest.h"
#include "bake/fonts/Letterer.h"
#include "bake/pictures/Manifest.h"
#include "bake/pictures/Packing.h"
#include "bake/pictures/Typefaces.h"

#include <cmath>
#include <sstream>

namespace bake {
namespace {

// The visible characters of ISO 8859-1, without '^', which is markup in balloon texts and must take no room.
bool IsLettered(int code)
{
    constexpr int kSoftHyphen = 0xad;
    // The gap from 0x7f to 0x9f holds control characters, which have nothing to draw.
    return code != '^' && code != kSoftHyphen && ((code >= 0x20 && code < 0x7f) || code >= 0xa0);
}

std::vector<Glyph> DrawGlyphs(const FontStyle& style, const SourceLine& line)
{
    const Letterer letterer(style);
    std::vector<Glyph> glyphs;
    for (int code = 0; code < 256; ++code) {
        if (!IsLettered(code))
            continue;
        auto glyph = letterer.Draw(code);
        if (!glyph)
            line.Fail("the typeface has no glyph for character " + std::to_string(code));
        glyphs.push_back(std::move(*glyph));
    }
    return glyphs;
}

// In the BMFont text format.
std::string GlyphList(const FontStyle& style, const std::vector<Glyph>& glyphs, const Packing& packing)
{
    std::ostringstream list;
    list << "info face=\"" << style.typeface.stem().string() << "\" size=" << std::lround(style.size) << "\n"
         << "page id=0 file=\"" << style.name << ".png\"\n"
         << "chars count=" << glyphs.size() << "\n";
    // Glyphs and boxes are matched by position, so the packing must come from the sizes of these
    // glyphs in this order.
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& glyph = glyphs[i];
        const Box& box = packing.boxes[i];
        // Tops are measured from the baseline, but the list wants them from the top of the line:
        // top -30 with baseline 40 gives yoffset 10. The spacing is taken off because the game
        // adds it again: advance 20 with spacing 2 is listed as 18.
        list << "char id=" << glyph.code << " x=" << box.x << " y=" << box.y << " width=" << box.width
             << " height=" << box.height << " xoffset=" << glyph.left
             << " yoffset=" << glyph.top + std::lround(style.baseline)
             << " xadvance=" << glyph.advance - std::lround(style.spacing) << " page=0 chnl=15\n";
    }
    return list.str();
}

Files MakeFont(const FontStyle& style, const SourceLine& line)
{
    const std::vector<Glyph> glyphs = DrawGlyphs(style, line);
    std::vector<Size> sizes;
    std::vector<Image> images;
    for (const Glyph& glyph : glyphs) {
        sizes.push_back(glyph.image.Extent());
        images.push_back(glyph.image);
    }
    const auto packing = Pack(sizes, kMaxTextureSide);
    if (!packing)
        line.Fail("the glyphs do not fit into one texture");
    // A height of 0 still delivers the text file, but empty.
    const std::string base = "fonts/" + style.name;
    return {{base + ".png", Assemble(*packing, images).EncodePng()},
            {base + ".fnt", GlyphList(style, glyphs, *packing)},
            {base + ".txt", style.height > 0 ? "height " + std::to_string(std::lround(style.height)) + "\n" : ""}};
}

// The digest takes the line's words, so a changed comment or wider blanks do not remake the font,
// while new typeface contents do. The style and the line are copied into the job, which runs after
// the list has been let go.
Job PlanFont(const SourceLine& line)
{
    const FontStyle style = FontStyle::Parse(line);
    return {"fonts/" + style.name,
            Digest({CodeDigest("fonts"), CodeDigest("pictures"), line.Text(), ReadFile(style.typeface)}),
            [style, line](const auto&) { return MakeFont(style, line); }};
}

// The desktop's own panels draw their text from outlines, at the window's resolution.
Job PlanPanelTypeface(const std::string& name, const std::string& typeface)
{
    const auto file = FindTypeface(typeface);
    if (!file)
        throw std::runtime_error("the typeface " + typeface + " is not installed");
    const std::string bytes = ReadFile(*file);
    // No CodeDigest here, since the bytes pass through unchanged.
    return {name, Digest({bytes}), [name, bytes](const auto&) { return Files{{name, bytes}}; }};
}

} // namespace

void PlanFonts(const Path& sources, Plan& plan)
{
    for (const SourceLine& line : ReadSourceLines(sources / "fonts/fonts.txt"))
        plan.Attempt([&] { plan.jobs.push_back(PlanFont(line)); });
    plan.jobs.push_back(PlanPanelTypeface("desktop/regular.ttf", "GenBkBasR.ttf"));
    plan.jobs.push_back(PlanPanelTypeface("desktop/bold.ttf", "GenBkBasB.ttf"));
}

} // namespace bake
