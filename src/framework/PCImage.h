// The one image type: a picture from a file, a named piece of an atlas, or a render target, optionally divided into a
// grid of cels. The resource table owns the shared images; a board owns those it makes.
#pragma once

#include "framework/AtlasPiece.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class BufferedGraphics;
class Graphics;
namespace engine {
class Texture;
}

enum ImageFolder { FOLDER_RESOURCES = 0, FOLDER_CACHE = 1, FOLDER_DATA = 2 };

class PCImage {
public:
    // A picture that can't be loaded is invalid, has size 0 and draws nothing.
    PCImage(const char* file, unsigned number, bool withResExt);
    PCImage(int folderType, const char* file, unsigned number, bool withResExt);
    // A piece that the atlas lacks shows the whole atlas.
    PCImage(const PCImage* atlas, const char* pieceName);
    PCImage(const PCImage* atlas, int index);
    // A transparent render target.
    PCImage(int width, int height);
    // A part of a render target, which shares its texture and is painted on its own (PictureSheet).
    PCImage(const PCImage* target, FRect area);
    PCImage(const PCImage&) = delete;
    PCImage& operator=(const PCImage&) = delete;
    ~PCImage();

    bool IsValid() const { return mTexture && !mHomeMade; }
    // A render target, whose texture is stored upside down.
    bool IsHomeMade() const { return mHomeMade; }
    bool IsPartOfTarget() const { return mHomeMade && mSubImage; }
    // Whether a recorder has painted this part of a shared target, which must then be cleared before it is again.
    bool IsAreaPainted() const { return mAreaPainted; }
    void SetAreaPainted() { mAreaPainted = true; }
    engine::Texture* GetTexture() const { return mTexture.get(); }
    // Where the image lies in its texture.
    const FRect& SourceRect() const { return mSource; }
    void ShrinkRect(int pixels) { mSource = mSource.Inset(float(pixels)); }
    // True selects nearest-pixel filtering, false linear.
    void SetLinearDraw(bool nearest);

    int GetWidth() const;
    int GetHeight() const;
    int GetRealWidth() const { return mWidth; }
    int GetRealHeight() const { return mHeight; }

    // A cel's border is one pixel all round, which is not drawn.
    void SetCols(int n, bool celBorder = false, bool nearest = false);
    void SetRows(int n, bool celBorder = false, bool nearest = false);
    int GetCols() const { return mCols; }
    int GetRows() const { return mRows; }
    int CelCount() const { return mCols * mRows; }
    bool HasCelBorder() const { return mCelBorder; }
    bool HasCel(int col, int row) const { return col >= 0 && col < mCols && row >= 0 && row < mRows; }
    // The argument matters only for an atlas, which answers for that piece.
    int GetCelWidth(int piece = 0) const;
    int GetCelHeight(int piece = 0) const;
    // Relative to the image; the whole image for a cel outside the grid.
    FRect GetCelRect(int n) const;
    FRect GetCelRect(int col, int row) const;

    bool LoadAtlas(const char* file, bool withResExt);
    const std::vector<AtlasPiece>& AtlasPieces() const { return mPieces; }
    int GetAtlasIndex(std::string_view name) const;
    bool HasAtlasRect(std::string_view name) const { return GetAtlasIndex(name) >= 0; }
    FRect GetAtlasRect(std::string_view name) const { return GetAtlasRect(GetAtlasIndex(name)); }
    FRect GetAtlasRect(int index) const;
    int GetAtlasWidth(int index) const { return int(GetAtlasRect(index).width); }
    int GetAtlasHeight(int index) const { return int(GetAtlasRect(index).height); }

    // For a render target: a recorder that paints it, or the direct way through a drawing context. A part of a shared
    // target is painted through a recorder only, which keeps to its area; the direct way would paint the whole target.
    std::unique_ptr<BufferedGraphics> GetGraphics();
    void BeginDraw(Graphics* g);
    void EndDraw(Graphics* g);
    bool SaveToCache(const char*) { return false; }

    static void SetResolutionExtension(const char* extension);
    static const char* GetResolutionExtension() { return sResExtension; }
    static void SetUseCleanResourceFolder(bool use) { sUseCleanResourceFolder = use; }
    // "a.png" becomes "a" + the resolution extension + ".png".
    static std::string ResolutionName(std::string_view file, bool withResExt);

    static inline char sResExtension[16]{};
    static inline bool sUseCleanResourceFolder = false;

private:
    void SetArea(FRect source);
    void SetGridFlags(bool celBorder, bool nearest);
    int BorderPixels() const { return mCelBorder ? 2 : 0; }

    std::shared_ptr<engine::Texture> mTexture;
    bool mHomeMade = false;
    bool mSubImage = false;
    bool mAreaPainted = false;
    FRect mSource;
    int mWidth = 0;
    int mHeight = 0;

    bool mCelBorder = false;
    int mCols = 1;
    int mRows = 1;
    int mCelWidth = 0;
    int mCelHeight = 0;

    std::vector<AtlasPiece> mPieces;
    std::string mPieceList; // the file that names the pieces, to name when one is missing
    int mSavedContextWidth = 0;
    int mSavedContextHeight = 0;
};
