/*
 * Reads a manifest into Pieces, one for each source line, in the order of the file. The first
 * three words are the name, the source and the size; the further ones are options that change the
 * piece's defaults. The check on the whole sheet waits until the options are read, so they may
 * come in any order.
 */
#include "bake/pictures/Manifest.h"

namespace bake {
namespace {

std::pair<std::string, std::string> Halves(const SourceLine& line, const std::string& text, char between)
{
    const size_t at = text.find(between);
    if (at == std::string::npos)
        line.Fail("'" + text + "' should be two numbers with '" + between + "' between them");
    return {text.substr(0, at), text.substr(at + 1)};
}

Size ParseSize(const SourceLine& line, const std::string& text)
{
    const auto [across, down] = Halves(line, text, 'x');
    const Size size{line.Integer(across), line.Integer(down)};
    // Serves for cel sizes and for grids alike, so a piece has at least one column and one row,
    // and SheetSize stays far below the int limit.
    if (size.width < 1 || size.height < 1 || size.width > kMaxTextureSide || size.height > kMaxTextureSide)
        line.Fail("'" + text + "' is out of range");
    return size;
}

void ParseOption(Piece& piece, const std::string& word)
{
    const SourceLine& line = piece.line;
    // For a word without '=', npos + 1 wraps to 0 and value is the whole word, which the plain
    // flags ignore.
    const std::string value = word.substr(word.find('=') + 1);
    if (word == "border") {
        piece.border = true;
    } else if (word == "sparse") {
        piece.sparse = true;
    } else if (word.starts_with("cels=")) {
        const Size grid = ParseSize(line, value);
        piece.columns = grid.width;
        piece.rows = grid.height;
    } else if (word.starts_with("at=")) {
        const auto [left, top] = Halves(line, value, ',');
        piece.cel.left = line.Number(left);
        piece.cel.top = line.Number(top);
    } else if (word.starts_with("scale=")) {
        piece.cel.scale = line.Number(value);
        if (piece.cel.scale <= 0)
            line.Fail("the scale must be above 0");
    } else if (piece.source.starts_with("paint:")) {
        // The known options are matched first, so a painter does not get 'border' or 'scale=2'
        // among its words.
        piece.painterWords.push_back(word);
    } else {
        line.Fail("unknown option '" + word + "'");
    }
}

Piece ParsePiece(const SourceLine& line)
{
    if (line.words.size() < 3)
        line.Fail("a piece needs a name, a source and a size");
    Piece piece{line, line.words[0], line.words[1], {ParseSize(line, line.words[2])}};
    for (size_t i = 3; i < line.words.size(); ++i)
        ParseOption(piece, line.words[i]);
    // Borders count: eight cels of 256 in a row fit exactly, but with borders they need 8 * 258 =
    // 2064 and are refused.
    if (piece.SheetSize().width > kMaxTextureSide || piece.SheetSize().height > kMaxTextureSide)
        line.Fail("the cels together are larger than a texture may be");
    return piece;
}

} // namespace

std::vector<Piece> ReadManifest(const Path& file)
{
    std::vector<Piece> pieces;
    std::set<std::string> names;
    for (const SourceLine& line : ReadSourceLines(file)) {
        pieces.push_back(ParsePiece(line));
        if (!names.insert(pieces.back().name).second)
            line.Fail("'" + pieces.back().name + "' is listed twice");
    }
    return pieces;
}

} // namespace bake
