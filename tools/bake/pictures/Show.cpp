/*
 * Turns each name into one or more exhibits, plans a baking step for each and joins the resulting
 * pixels into one PNG. Planning reads the manifests and opens the SVG files that are named
 * directly; composing waits until the job's function is handed the sheets. Exhibits and steps keep
 * the same order, since a sheet is matched to its exhibit by index alone. The zoom acts either in
 * the view of an SVG file or as the enlargement of a manifest's piece.
 */
#include "bake/pictures/Show.h"

#include "bake/core/Digest.h"
#include "bake/pictures/Canvas.h"
#include "bake/pictures/PieceStep.h"

#include <algorithm>

namespace bake {
namespace {

constexpr int kSheetWidth = 1400;
constexpr int kGap = 10;
constexpr int kLabelHeight = 14;
constexpr int kLabelLetterWidth = 6;

struct Exhibit {
    Piece piece;
    int enlargement = 1;
};

// An element is often drawn around its origin, so it is shown with the origin in the middle of twice the page.
Exhibit SvgExhibit(const std::string& name, int zoom, ArtFolder& art)
{
    const Place place{"bake show"};
    const size_t hash = name.find('#');
    const Size page = art.Open(name.substr(0, hash), place)->PageSize();
    // At zoom 3 a page of 100 by 80 gives a view of 300 by 240. With an id it is 600 by 480 and
    // starts at -100, -80, which puts the origin at pixel 300, 240.
    View view{{page.width * zoom, page.height * zoom}, 0, 0, static_cast<double>(zoom)};
    if (hash != std::string::npos)
        view = {{2 * view.size.width, 2 * view.size.height}, -1.0 * page.width, -1.0 * page.height, view.scale};
    // The view already holds the zoom, so the enlargement stays at its default of 1.
    return {{{place, {name, std::to_string(zoom)}}, name, name, view}};
}

// Pieces go before manifests, so a piece that shares an atlas's name hides the atlas. The first
// match wins, and pictures.txt is searched last.
std::vector<Piece> FindPieces(const Path& art, const std::string& name)
{
    std::vector<Path> manifests = ListFiles(art / "atlases", ".atlas");
    manifests.push_back(art / "pictures.txt");
    for (const Path& manifest : manifests) {
        for (const Piece& piece : ReadManifest(manifest)) {
            if (name == piece.name || name == Path(piece.name).stem())
                return {piece};
        }
    }
    for (const Path& manifest : manifests) {
        if (name == manifest.stem() || name == manifest.stem().string() + "_atlas" || name == manifest.filename())
            return ReadManifest(manifest);
    }
    throw std::runtime_error("no piece, picture or atlas is called " + name);
}

Image Trimmed(const Image& image)
{
    int left = image.Width(), top = image.Height(), right = 0, bottom = 0;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            if (image.At(x, y).a == 0)
                continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = std::max(bottom, y + 1);
        }
    }
    // The right and bottom edges are exclusive. A wholly transparent image leaves them at 0, below
    // left and top, so the size is raised to 1 by 1 and the paste falls outside it.
    Image trimmed({std::max(1, right - left), std::max(1, bottom - top)});
    trimmed.Paste(image, -left, -top);
    return trimmed;
}

Image ContactSheet(const std::vector<Exhibit>& exhibits, const std::vector<Image>& images)
{
    std::vector<std::pair<int, int>> places;
    Size sheet;
    int x = kGap, y = kGap;
    for (size_t i = 0; i < images.size(); ++i) {
        const int width =
            std::max(images[i].Width(), static_cast<int>(exhibits[i].piece.name.size()) * kLabelLetterWidth);
        // The first image of a row is never wrapped, so one wider than the sheet gets a row to
        // itself and widens the sheet. Images 800 and 700 wide make two rows, as 820 + 700 passes
        // 1400.
        if (x > kGap && x + width > kSheetWidth) {
            x = kGap;
            // The height so far is the bottom of the tallest image in the row just ended, gap
            // included.
            y = sheet.height;
        }
        places.emplace_back(x, y + kLabelHeight);
        x += width + kGap;
        sheet = {std::max(sheet.width, x), std::max(sheet.height, y + kLabelHeight + images[i].Height() + kGap)};
    }

    Canvas canvas(sheet);
    cairo_t* context = canvas.Context();
    cairo_set_source_rgb(context, 0.03, 0.12, 0.2);
    cairo_paint(context);
    for (size_t i = 0; i < images.size(); ++i) {
        const auto [left, top] = places[i];
        cairo_set_source_rgb(context, 0.06, 0.27, 0.34);
        cairo_rectangle(context, left, top, images[i].Width(), images[i].Height());
        cairo_fill(context);
        canvas.Draw(images[i], left, top);
        cairo_set_source_rgb(context, 1, 0.93, 0.76);
        canvas.Label(exhibits[i].piece.name, left, top - 4);
    }
    return canvas.ToImage();
}

Image Compose(const std::vector<Exhibit>& exhibits, const std::vector<std::string>& sheets)
{
    std::vector<Image> images;
    for (size_t i = 0; i < exhibits.size(); ++i) {
        const Piece& piece = exhibits[i].piece;
        const Image image(piece.SheetSize(), sheets[i]);
        const bool bareElement = piece.name.find('#') != std::string::npos;
        images.push_back(bareElement ? Trimmed(image) : image.Enlarged(exhibits[i].enlargement));
    }
    return images.size() == 1 ? images.front() : ContactSheet(exhibits, images);
}

} // namespace

Job PlanShow(const Path& sources, const std::vector<std::string>& names, int zoom, const std::string& outputName)
{
    ArtFolder art(sources / "art");
    std::vector<Exhibit> exhibits;
    for (const std::string& name : names) {
        if (name.find(".svg") != std::string::npos) {
            exhibits.push_back(SvgExhibit(name, zoom, art));
            continue;
        }
        for (const Piece& piece : FindPieces(sources / "art", name))
            exhibits.push_back({piece, zoom});
    }
    // The function may run after this one has returned, so it holds copies of the exhibits and the
    // name.
    Job job{outputName, Digest({"show", std::to_string(zoom)}), [exhibits, outputName](const auto& sheets) {
                return Files{{outputName, Compose(exhibits, sheets).EncodePng()}};
            }};
    for (const Exhibit& exhibit : exhibits)
        job.steps.push_back(PlanPiece(exhibit.piece, art));
    return job;
}

} // namespace bake
