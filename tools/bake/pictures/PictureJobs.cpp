/*
 * Plans the jobs that turn manifests into files: an atlas with its XML list for an .atlas file,
 * and a PNG or JPEG for a line of pictures.txt. A piece becomes a step whose result is the raw
 * bytes of its sheet; the job's function turns those bytes back into Images and encodes them. That
 * function is stored in the plan, so it holds its own copies of the pieces.
 */
#include "bake/pictures/PictureJobs.h"

#include "bake/core/Digest.h"
#include "bake/pictures/Packing.h"
#include "bake/pictures/PieceStep.h"

#include <sstream>

namespace bake {
namespace {

std::string PieceList(const std::string& picture, const std::vector<Piece>& pieces, const Packing& packing)
{
    std::ostringstream xml;
    xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<atlas picture=\"" << picture << "\">\n";
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Box& box = packing.boxes[i];
        // A piece stays on one line, since the game looks for its numbers by line. The box is the
        // piece's whole sheet, without the packing ring.
        xml << "  <piece name=\"" << pieces[i].name << ".png\" x=\"" << box.x << "\" y=\"" << box.y << "\" width=\""
            << box.width << "\" height=\"" << box.height << "\"/>\n";
    }
    xml << "</atlas>\n";
    return xml.str();
}

Files MakeAtlas(const Path& manifest, const std::vector<Piece>& pieces, const std::vector<std::string>& sheets)
{
    std::vector<Size> sizes;
    std::vector<Image> images;
    for (size_t i = 0; i < pieces.size(); ++i) {
        sizes.push_back(pieces[i].SheetSize());
        // Sheets are matched to pieces by position alone, and the size must be the one JoinCels
        // used, or the Image constructor throws.
        images.emplace_back(sizes.back(), sheets[i]);
    }
    const auto packing = Pack(sizes, kMaxTextureSide);
    if (!packing) {
        const std::string side = std::to_string(kMaxTextureSide);
        throw SourceError({manifest}, "the pieces do not fit into " + side + "x" + side + " pixels");
    }
    const std::string name = manifest.stem().string() + "_atlas";
    return {{name + ".png", Assemble(*packing, images).EncodePng()},
            {name + ".xml", PieceList(name + ".png", pieces, *packing)}};
}

// The game keeps 63 characters of a piece's name and cuts it at its first '.'. It takes each number from the first
// "key=" on the line, which an '=' in a name could pass for.
void CheckPieceName(const Piece& piece)
{
    constexpr size_t kLongestName = 63;
    if (piece.name.size() > kLongestName || piece.name.find_first_of(".=\"") != std::string::npos)
        piece.line.Fail("a piece's name must have at most " + std::to_string(kLongestName) +
                        " characters, and no '.', '=' or '\"'");
}

void PlanAtlas(const Path& manifest, ArtFolder& art, Plan& plan)
{
    const std::vector<Piece> pieces = ReadManifest(manifest);
    for (const Piece& piece : pieces)
        CheckPieceName(piece);
    Job job{manifest.stem().string() + "_atlas", CodeDigest("pictures"),
            [manifest, pieces](const auto& sheets) { return MakeAtlas(manifest, pieces, sheets); }};
    for (const Piece& piece : pieces)
        plan.Attempt([&] { job.steps.push_back(PlanPiece(piece, art)); });
    // A failed piece leaves no step, and the sheets after it would go to the wrong pieces, so an
    // incomplete atlas is not added.
    if (job.steps.size() == pieces.size())
        plan.jobs.push_back(std::move(job));
}

Job PlanSinglePicture(const Piece& piece, ArtFolder& art)
{
    // The ending picks the encoder, and the comparison is exact: '.JPG' is refused.
    const bool jpeg = piece.name.ends_with(".jpg");
    if (!jpeg && !piece.name.ends_with(".png"))
        piece.line.Fail("a single picture's name must end in .jpg or .png");
    const auto encode = [piece, jpeg](const std::vector<std::string>& sheets) {
        const Image image(piece.SheetSize(), sheets.front());
        return Files{{piece.name, jpeg ? image.EncodeJpeg() : image.EncodePng()}};
    };
    return {piece.name, CodeDigest("pictures"), encode, {PlanPiece(piece, art)}};
}

} // namespace

void PlanPictures(const Path& sources, Plan& plan)
{
    // Shared by the atlases and the single pictures, so a file used in several is read once. The
    // steps hold their drawings by shared_ptr and can run after this folder is gone.
    ArtFolder art(sources / "art");
    // The outer attempt covers reading the list, the inner one a single picture, so one bad
    // picture does not hold up the others.
    plan.Attempt([&] {
        for (const Piece& piece : ReadManifest(sources / "art/pictures.txt"))
            plan.Attempt([&] { plan.jobs.push_back(PlanSinglePicture(piece, art)); });
    });
    for (const Path& manifest : ListFiles(sources / "art/atlases", ".atlas"))
        plan.Attempt([&] { PlanAtlas(manifest, art, plan); });
}

} // namespace bake
