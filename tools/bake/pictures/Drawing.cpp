/*
 * Turns SVG sources into pictures with librsvg. ArtFolder gathers a file, the kit and what they
 * include; Drawing checks the ids and joins the file's body with the definitions of the others. To
 * render, Document writes a new SVG around that content for the view, and a Renderer parses it and
 * draws the whole or one layer. A Drawing keeps copies of the text it needs, so it can outlive the
 * folder that opened it.
 */
#include "bake/pictures/Drawing.h"

#include "bake/core/Digest.h"
#include "bake/pictures/Canvas.h"

#include <algorithm>
#include <cmath>
#include <librsvg/rsvg.h>
#include <sstream>

namespace bake {
namespace {

constexpr const char* kKit = "kit.svg";
constexpr Size kCanvasSize{800, 600};
// Filters see nothing beyond the surface, so a bevel or a blur would show the cut without this much to spare.
constexpr int kMargin = 16;

std::string LayerId(size_t index)
{
    return "baked-layer-" + std::to_string(index);
}

class Renderer {
public:
    Renderer(const Path& path, const std::string& document) : mPath(path)
    {
        GError* error = nullptr;
        mHandle.reset(
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error));
        Check(error);
    }

    // The whole document for a null layer.
    Image Render(const char* layer, Size size) const
    {
        const Size padded{size.width + 2 * kMargin, size.height + 2 * kMargin};
        // Document writes the same padded size into its root, so one unit is one pixel. A 100x50
        // picture is drawn on 132x82 pixels.
        const RsvgRectangle viewport{0, 0, static_cast<double>(padded.width), static_cast<double>(padded.height)};
        const Canvas canvas(padded);
        GError* error = nullptr;
        rsvg_handle_render_layer(mHandle.get(), canvas.Context(), layer, &viewport, &error);
        Check(error);
        Image image(size);
        // The negative offset puts canvas pixel (16, 16) at (0, 0), and Paste drops what falls
        // outside, which cuts off the margin.
        image.Paste(canvas.ToImage(), -kMargin, -kMargin);
        return image;
    }

private:
    void Check(GError* error) const
    {
        if (!error)
            return;
        const std::string reason = error->message;
        g_error_free(error);
        throw SourceError({mPath}, reason);
    }

    Path mPath;
    std::unique_ptr<RsvgHandle, void (*)(gpointer)> mHandle{nullptr, g_object_unref};
};

} // namespace

Drawing::Drawing(const SvgFile& file, const std::vector<const SvgFile*>& included)
    : mPath(file.path), mRootAttributes(file.rootAttributes), mContent(file.body)
{
    CheckNames(file, included);
    for (const SvgFile* other : included)
        mContent += other->defs;
    // The key covers the root attributes and the joined content, with a default view in place of a
    // real one. Whoever uses it must add the view's values, as PlanPiece does with the manifest
    // line.
    mKey = Digest({Document({}, true, mContent)});
}

void Drawing::CheckNames(const SvgFile& file, const std::vector<const SvgFile*>& included)
{
    // Of an included file only the definitions end up in mContent, so its other mentions are
    // passed over. The drawing itself comes last, so when it clashes with the kit, the error names
    // the drawing's line.
    const auto forEachSeen = [&](std::vector<SvgFile::Mention> SvgFile::*list, const auto& visit) {
        for (const SvgFile* other : included) {
            for (const SvgFile::Mention& mention : other->*list) {
                if (mention.inDefs)
                    visit(mention.name, Place{other->path, mention.line});
            }
        }
        for (const SvgFile::Mention& mention : file.*list)
            visit(mention.name, Place{file.path, mention.line});
    };
    forEachSeen(&SvgFile::ids, [&](const std::string& id, const Place& place) {
        if (!mIds.insert(id).second)
            throw SourceError(place,
                              "the id '" + id + "' is already taken in what " + mPath.filename().string() + " sees");
    });
    // Runs after the ids are all collected, since a reference may point further down or into
    // another file.
    forEachSeen(&SvgFile::references, [&](const std::string& id, const Place& place) {
        if (!Has(id))
            throw SourceError(place, "nothing has the id '" + id + "'");
    });
}

Size Drawing::PageSize() const
{
    const auto attribute = [&](const char* name) {
        const auto found = mRootAttributes.find(name);
        return found == mRootAttributes.end() ? std::string() : found->second;
    };
    double left = 0, top = 0, width = 0, height = 0;
    // Width and height must both be readable, or else the viewBox decides: '0 0 640.5 480' gives
    // 641x480.
    if (!(std::istringstream(attribute("width")) >> width && std::istringstream(attribute("height")) >> height) &&
        !(std::istringstream(attribute("viewBox")) >> left >> top >> width >> height))
        return kCanvasSize;
    return {static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height))};
}

// The source's root element is nested in a new one, so that its styles and its percentages keep their meaning.
std::string Drawing::Document(const View& view, bool keepViewBox, const std::string& content) const
{
    auto attributes = mRootAttributes;
    attributes["width"] = std::to_string(PageSize().width);
    attributes["height"] = std::to_string(PageSize().height);
    // A nested svg clips to its own box by default, which would cut off elements that lie outside
    // the page.
    attributes["overflow"] = "visible";
    if (!keepViewBox)
        attributes.erase("viewBox");

    std::ostringstream svg;
    // The transforms act from right to left. With left 10 and scale 2, a point at x 15 goes to 5,
    // then 10, then 26 with the margin.
    svg << "<svg xmlns='http://www.w3.org/2000/svg' width='" << view.size.width + 2 * kMargin << "' height='"
        << view.size.height + 2 * kMargin << "'><g transform='translate(" << kMargin << " " << kMargin << ") scale("
        << view.scale << ") translate(" << -view.left << " " << -view.top << ")'><svg";
    for (const auto& [name, value] : attributes)
        svg << XmlAttribute(name, value);
    svg << ">" << content << "</svg></g></svg>";
    return svg.str();
}

Image Drawing::RenderPage(const View& view) const
{
    return Renderer(mPath, Document(view, true, mContent)).Render(nullptr, view.size);
}

std::vector<Image> Drawing::RenderElements(const std::vector<std::string>& ids, const View& view) const
{
    // Inside defs nothing shows by itself; a wanted element appears through a use with its own
    // layer id. That id comes from the index, so the same element can be asked for twice.
    std::string content = "<defs>" + mContent + "</defs>";
    for (size_t i = 0; i < ids.size(); ++i) {
        if (!ids[i].empty())
            content += "<use" + XmlAttribute("id", LayerId(i)) + XmlAttribute("href", "#" + ids[i]) + "/>";
    }
    const Renderer renderer(mPath, Document(view, false, content));
    std::vector<Image> images;
    for (size_t i = 0; i < ids.size(); ++i)
        images.push_back(ids[i].empty() ? Image(view.size) : renderer.Render(("#" + LayerId(i)).c_str(), view.size));
    return images;
}

std::shared_ptr<const Drawing> ArtFolder::Open(const std::string& name, const Place& askedAt)
{
    if (const auto found = mDrawings.find(name); found != mDrawings.end())
        return found->second;

    std::vector<const SvgFile*> seen{&File(name, askedAt)};
    const auto see = [&](const SvgFile& file) {
        if (std::find(seen.begin(), seen.end(), &file) == seen.end())
            seen.push_back(&file);
    };
    see(File(kKit, askedAt));
    // The list grows during the loop, so it is indexed rather than iterated. File returns the same
    // object for the same path, so comparing addresses is enough to end the loop when files
    // include each other.
    for (size_t i = 0; i < seen.size(); ++i) {
        const SvgFile& file = *seen[i];
        for (const SvgFile::Mention& include : file.includes)
            see(File(include.name, {file.path, include.line}));
    }
    const auto drawing = std::make_shared<Drawing>(*seen.front(), std::vector(seen.begin() + 1, seen.end()));
    return mDrawings[name] = drawing;
}

const SvgFile& ArtFolder::File(const std::string& name, const Place& askedAt)
{
    const Path path = (mFolder / name).lexically_normal();
    if (const auto found = mFiles.find(path); found != mFiles.end())
        return found->second;
    if (!std::filesystem::is_regular_file(path))
        throw SourceError(askedAt, "there is no file " + name);
    // A map does not move its elements when it grows, so the pointers gathered in Open stay valid
    // as more files are read.
    return mFiles.emplace(path, SvgFile::Read(path)).first->second;
}

} // namespace bake
