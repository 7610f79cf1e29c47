/*
 * Loads or creates a texture, or shares another image's, and works out which rectangle of it to
 * draw. SetArea fixes the rectangle and size, SetCols and SetRows divide that size into cels, and
 * LoadAtlas fills the list of named rectangles that the piece constructors pick from. Direct
 * painting of a render target goes between BeginDraw and EndDraw. Sizes are held in texture pixels
 * and scaled to virtual units by GetWidth and GetHeight. The resolution extension and folder flag
 * are static, so they must be set before the images that depend on them are loaded.
 */
#include "framework/PCImage.h"

#include "engine/Engine.h"
#include "framework/Board.h"
#include "framework/BufferedGraphics.h"
#include "framework/GameFile.h"
#include "framework/Graphics.h"
#include "framework/LineAttributes.h"
#include "framework/MissingAsset.h"
#include "framework/drawing/QuadBatch.h"
#include "platform/Utilities.h"

namespace {

constexpr size_t kMaxPieceName = 63;

engine::Renderer& Renderer()
{
    return engine::Get().GetRenderer();
}

const char* FolderOf(int folderType)
{
    if (folderType == FOLDER_CACHE)
        return Board::GetCacheFolder();
    if (folderType == FOLDER_DATA) {
        engine::Log("pcimage from data\n");
        return Board::GetDataFolder();
    }
    // Any other folder type counts as resources.
    return PCImage::sUseCleanResourceFolder ? Board::GetCleanResourceFolder() : Board::GetResourceFolder();
}

} // namespace

PCImage::PCImage(const char* file, unsigned number, bool withResExt)
    : PCImage(FOLDER_RESOURCES, file, number, withResExt)
{
}

PCImage::PCImage(int folderType, const char* file, unsigned, bool withResExt)
{
    const std::string name = ResolutionName(file, withResExt);
    mTexture = Renderer().LoadTexture(FolderOf(folderType) + name);
    if (mTexture)
        SetArea({0, 0, mTexture->Width(), mTexture->Height()});
    else
        engine::Log("pcimage could not load %s\n", name.c_str());
}

// For an unknown name the index is -1, and the delegated constructor has already taken the whole
// atlas by the time this body reports it.
PCImage::PCImage(const PCImage* atlas, const char* pieceName) : PCImage(atlas, atlas->GetAtlasIndex(pieceName))
{
    if (!atlas->HasAtlasRect(pieceName)) {
        engine::Log("PCIMAGE: Atlas does NOT contain image %s", pieceName);
        if (!atlas->mPieceList.empty())
            ReportMissingAsset(atlas->mPieceList, "picture list");
    }
}

// Holds the texture jointly and copies the rectangle; the atlas pointer itself isn't kept.
PCImage::PCImage(const PCImage* atlas, int index) : mTexture(atlas->mTexture), mSubImage(true)
{
    SetArea(atlas->GetAtlasRect(index));
}

PCImage::PCImage(int width, int height) : mTexture(Renderer().CreateRenderTarget(width, height)), mHomeMade(true)
{
    SetArea({0, 0, width, height});
}

PCImage::PCImage(const PCImage* target, FRect area) : mTexture(target->mTexture), mHomeMade(true), mSubImage(true)
{
    SetArea(area);
}

PCImage::~PCImage()
{
    // An image may be destroyed after the engine, when there is no renderer left to tell.
    if (!mTexture || !engine::Exists())
        return;
    QuadBatch::Shared().Release(mTexture.get());
    // Only an image loaded from a file takes its texture out of the renderer. A piece must not,
    // since its atlas and the other pieces draw from the same one.
    if (!mSubImage && !mHomeMade)
        Renderer().RemoveTexture(*mTexture);
}

// Resets the cel size to the whole image as well, so it has to come before SetCols and SetRows.
void PCImage::SetArea(FRect source)
{
    mSource = source;
    mWidth = mCelWidth = int(source.width);
    mHeight = mCelHeight = int(source.height);
}

void PCImage::SetLinearDraw(bool nearest)
{
    // Render targets fail IsValid and keep their filter. The filter belongs to the texture, so
    // setting it through one piece changes the whole atlas.
    if (IsValid())
        mTexture->SetFilter(nearest ? engine::Filter::Nearest : engine::Filter::Linear);
}

int PCImage::GetWidth() const
{
    return int(float(mWidth) * Board::GetResToVirtualX());
}

int PCImage::GetHeight() const
{
    return int(float(mHeight) * Board::GetResToVirtualY());
}

void PCImage::SetCols(int n, bool celBorder, bool nearest)
{
    mCols = std::max(n, 1);
    // Whole-number division: 100 pixels in 3 columns give cels 33 wide, and the last pixel column
    // belongs to none.
    mCelWidth = mWidth / mCols;
    SetGridFlags(celBorder, nearest);
}

void PCImage::SetRows(int n, bool celBorder, bool nearest)
{
    mRows = std::max(n, 1);
    mCelHeight = mHeight / mRows;
    SetGridFlags(celBorder, nearest);
}

void PCImage::SetGridFlags(bool celBorder, bool nearest)
{
    // The border sticks: once either call has asked for it, a later false doesn't take it away.
    mCelBorder |= celBorder;
    if (nearest)
        SetLinearDraw(true);
}

int PCImage::GetCelWidth(int piece) const
{
    // An atlas answers with the piece's own rectangle, without the scaling to virtual units that a
    // grid cel gets.
    if (!mPieces.empty())
        return GetAtlasWidth(piece) - BorderPixels();
    return int(float(mCelWidth - BorderPixels()) * Board::GetResToVirtualX());
}

int PCImage::GetCelHeight(int piece) const
{
    if (!mPieces.empty())
        return GetAtlasHeight(piece) - BorderPixels();
    return int(float(mCelHeight - BorderPixels()) * Board::GetResToVirtualY());
}

FRect PCImage::GetCelRect(int n) const
{
    // Cels are counted along the rows: with 4 columns, cel 6 is column 2 of row 1.
    return n >= 0 && n < CelCount() ? GetCelRect(n % mCols, n / mCols) : FRect(0, 0, mWidth, mHeight);
}

FRect PCImage::GetCelRect(int col, int row) const
{
    const FRect cel = HasCel(col, row) ? FRect(col * mCelWidth, row * mCelHeight, mCelWidth, mCelHeight)
                                       : FRect(0, 0, mWidth, mHeight);
    return mCelBorder ? cel.Inset(1) : cel;
}

bool PCImage::LoadAtlas(const char* file, bool withResExt)
{
    const std::string name = ResolutionName(file, withResExt);
    // Kept even when loading fails, so that a piece sought later can name this file in its report.
    mPieceList = Board::GetResourceFolder() + name;
    const auto list = OpenForReading(mPieceList);
    if (!list) {
        engine::Log("COULD NOT LOAD ATLAS %s", name.c_str());
        ReportMissingAsset(mPieceList, "picture list");
        return false;
    }
    // Cleared only once the list is open, so a failed open leaves the earlier pieces in place.
    mPieces.clear();
    LineAttributes line(LineAttributes::Quoted);
    while (line.ReadFrom(*list)) {
        if (!line.Contains("name"))
            continue;
        const std::string_view fileName = line.Text("name");
        // The name ends at the first dot or after 63 characters, so "hero.png" is found as "hero".
        std::string piece(fileName.substr(0, std::min(fileName.find('.'), kMaxPieceName)));
        mPieces.emplace_back(std::move(piece),
                             FRect{line.Pixels("x"), line.Pixels("y"), line.Pixels("width"), line.Pixels("height")});
    }
    if (mPieces.empty())
        ReportMissingAsset(mPieceList, "picture list");
    return !mPieces.empty();
}

int PCImage::GetAtlasIndex(std::string_view name) const
{
    // Among pieces of the same name, the first in the list wins.
    for (size_t i = 0; i < mPieces.size(); ++i) {
        if (mPieces[i].name == name)
            return int(i);
    }
    return -1;
}

FRect PCImage::GetAtlasRect(int index) const
{
    return index >= 0 && size_t(index) < mPieces.size() ? mPieces[size_t(index)].rect : FRect(0, 0, mWidth, mHeight);
}

std::unique_ptr<BufferedGraphics> PCImage::GetGraphics()
{
    return std::make_unique<BufferedGraphics>(this);
}

void PCImage::BeginDraw(Graphics* g)
{
    // There is one slot for the context's size, so EndDraw must run before this image begins
    // another draw.
    mSavedContextWidth = g->GetWidth();
    mSavedContextHeight = g->GetHeight();
    g->SetSize(mWidth, mHeight);
    g->ResetDraw();
    if (mHomeMade && mTexture)
        Renderer().BeginTarget(*mTexture, false);
}

void PCImage::EndDraw(Graphics* g)
{
    g->ResetDraw();
    if (mHomeMade && mTexture)
        Renderer().EndTarget();
    g->SetSize(mSavedContextWidth, mSavedContextHeight);
}

void PCImage::SetResolutionExtension(const char* extension)
{
    CopyText(sResExtension, extension);
    engine::Log("SETTING RESOLUTION EXTENSION TO %s\n", sResExtension);
}

std::string PCImage::ResolutionName(std::string_view file, bool withResExt)
{
    std::string name(file);
    // Without a dot, rfind gives npos, which min turns into the end of the name, so the extension
    // is appended.
    return withResExt ? name.insert(std::min(name.rfind('.'), name.size()), sResExtension) : name;
}
