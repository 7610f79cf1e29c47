/*
 * Turns a piece into a step that makes its sheet of cels. FindSource picks where they come from: a
 * draft box, a painter, or a drawing that is either cut from one render or asked for one element
 * per cel. It looks up painters and ids while planning, so that mistakes are reported against the
 * manifest line, and leaves the rendering to a function that runs with the step. JoinCels then
 * builds the sheet, relying on the row-by-row order of ForEachCel.
 */
#include "bake/pictures/PieceStep.h"

#include "bake/core/Digest.h"
#include "bake/painters/Painters.h"
#include "bake/pictures/Canvas.h"

namespace bake {
namespace {

using Cels = std::vector<Image>;

// The key stands for the content behind the cels, and render makes them, row by row.
struct CelSource {
    std::string key;
    std::function<Cels()> render;
};

template <typename MakeCel>
auto ForEachCel(const Piece& piece, MakeCel make)
{
    std::vector<decltype(make(0, 0))> results;
    for (int row = 0; row < piece.rows; ++row) {
        for (int column = 0; column < piece.columns; ++column)
            results.push_back(make(column, row));
    }
    return results;
}

// A labelled box, for trying out a screen before its art exists.
Image PaintDraft(const Piece& piece, int, int)
{
    Canvas canvas(piece.cel.size);
    cairo_t* context = canvas.Context();
    // Half a pixel in, a line of width 1 covers whole pixels: in a box 100 wide it fills columns 0
    // and 99.
    cairo_rectangle(context, 0.5, 0.5, piece.cel.size.width - 1, piece.cel.size.height - 1);
    cairo_set_source_rgba(context, 0.45, 0.3, 0.5, 0.45);
    cairo_fill_preserve(context);
    cairo_set_source_rgb(context, 1, 0.9, 0.7);
    cairo_set_line_width(context, 1);
    cairo_stroke(context);
    canvas.Label(piece.name, 3, 12);
    return canvas.ToImage();
}

CelSource Painted(const Piece& piece, Painter painter, const std::string& key)
{
    return {key, [piece, painter] {
                return ForEachCel(piece, [&](int column, int row) { return painter(piece, column, row); });
            }};
}

std::string CelId(std::string pattern, const Piece& piece, int column, int row)
{
    // Counted from 0 along the rows: with 4 columns, column 2 of row 1 turns 'spark{n}' into
    // 'spark6'.
    const std::pair<std::string, int> fields[] = {
        {"{n}", row * piece.columns + column}, {"{col}", column}, {"{row}", row}};
    for (const auto& [field, value] : fields) {
        // The loop ends because the number put in contains no field itself.
        for (size_t at; (at = pattern.find(field)) != std::string::npos;)
            pattern.replace(at, field.size(), std::to_string(value));
    }
    return pattern;
}

void RequireElement(const Piece& piece, const Drawing& drawing, const std::string& id)
{
    if (!drawing.Has(id))
        piece.line.Fail("nothing has the id '" + id + "' in " + piece.source.substr(0, piece.source.find('#')));
}

CelSource ElementForEachCel(const Piece& piece, const std::shared_ptr<const Drawing>& drawing,
                            const std::string& pattern)
{
    const auto ids = ForEachCel(piece, [&](int column, int row) {
        const std::string id = CelId(pattern, piece, column, row);
        // The empty id makes RenderElements leave this cel clear but keep its place in the list.
        if (piece.sparse && !drawing->Has(id))
            return std::string();
        RequireElement(piece, *drawing, id);
        return id;
    });
    return {drawing->Key(), [drawing, ids, view = piece.cel] { return drawing->RenderElements(ids, view); }};
}

// The whole page for an empty id.
CelSource CutFromOneSheet(const Piece& piece, const std::shared_ptr<const Drawing>& drawing, const std::string& id)
{
    if (!id.empty())
        RequireElement(piece, *drawing, id);
    return {drawing->Key(), [piece, drawing, id] {
                const Size size = piece.cel.size;
                View view = piece.cel;
                // The view grows in pixels while its corner and scale stay, so the cels are
                // neighbouring parts of one render.
                view.size = {size.width * piece.columns, size.height * piece.rows};
                const Image sheet =
                    id.empty() ? drawing->RenderPage(view) : drawing->RenderElements({id}, view).front();
                return ForEachCel(piece, [&](int column, int row) {
                    Image cel(size);
                    cel.Paste(sheet, -column * size.width, -row * size.height);
                    return cel;
                });
            }};
}

CelSource FindSource(const Piece& piece, ArtFolder& art)
{
    if (piece.source == "draft")
        return Painted(piece, PaintDraft, "");
    if (piece.source.starts_with("paint:")) {
        const Painter painter = FindPainter(piece.source.substr(piece.source.find(':') + 1));
        if (!painter)
            piece.line.Fail("there is no painter '" + piece.source + "'");
        return Painted(piece, painter, CodeDigest("painters"));
    }
    const size_t hash = piece.source.find('#');
    const auto drawing = art.Open(piece.source.substr(0, hash), piece.line.place);
    const std::string id = hash == std::string::npos ? "" : piece.source.substr(hash + 1);
    // 'ui.svg' means the whole page, 'ui.svg#star' one element cut into cels, and 'ui.svg#star{n}'
    // an element for each cel.
    return id.find('{') == std::string::npos ? CutFromOneSheet(piece, drawing, id)
                                             : ElementForEachCel(piece, drawing, id);
}

Image JoinCels(const Piece& piece, Cels cels)
{
    Image sheet(piece.SheetSize());
    int index = 0;
    for (Image& cel : cels) {
        // Done before joining, so no colour comes from a neighbouring cel, and before Extruded, so
        // the border repeats the filled colours.
        cel.Bleed();
        // With a border, 64x64 cels have a pitch of 66, so in 4 columns the cel with index 5 lands
        // at (66, 66).
        sheet.Paste(piece.border ? cel.Extruded() : cel, index % piece.columns * piece.Pitch().width,
                    index / piece.columns * piece.Pitch().height);
        ++index;
    }
    return sheet;
}

} // namespace

Step PlanPiece(const Piece& piece, ArtFolder& art)
{
    const CelSource source = FindSource(piece, art);
    // The manifest line brings the size, the view and the options into the digest, which a
    // drawing's key leaves out.
    return {piece.name, Digest({CodeDigest("pictures"), piece.line.Text(), source.key}),
            [piece, source] { return JoinCels(piece, source.render()).Bytes(); }};
}

} // namespace bake
