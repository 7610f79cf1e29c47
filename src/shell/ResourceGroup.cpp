/*
 * Turns a group's resource list into live objects and back, behind a reference count. Load visits
 * the entries in order with one Loader, which fills each entry's global pointer; Delete visits
 * them in reverse and nulls the pointers again.
 */
#include "shell/ResourceGroup.h"

#include "framework/ImageFont.h"
#include "framework/PCImage.h"
#include "framework/SoundEffect.h"
#include "framework/SoundManager.h"

#include <utility>

namespace {

// Builds the objects of one list, in order.
class Loader {
public:
    void operator()(const AtlasResource& atlas)
    {
        // Remembered for the pieces that follow, so an atlas must stand in the list before its own
        // pieces and after those of the previous atlas.
        mAtlas = *atlas.global = new PCImage(atlas.pictureFile().c_str(), 0, true);
        mAtlas->LoadAtlas(atlas.pieceListFile().c_str(), true);
        if (atlas.smooth)
            mAtlas->SetLinearDraw(false); // despite its name, false is what selects linear filtering
    }

    void operator()(const PieceResource& piece) const
    {
        PCImage* image = *piece.global = new PCImage(mAtlas, piece.nameInAtlas().c_str());
        if (piece.cols > 1)
            image->SetCols(piece.cols, piece.border, false);
        if (piece.rows > 1)
            image->SetRows(piece.rows, piece.border, false);
    }

    void operator()(const PictureResource& picture) const { *picture.global = new PCImage(picture.file, 0, true); }

    void operator()(const FontResource& entry) const
    {
        ImageFont* font = *entry.global = new ImageFont(entry.file, true);
        font->SetCharSpacing(entry.charSpacing);
        if (entry.offsetY != 0)
            font->SetDrawOffset(0, entry.offsetY);
        if (entry.height != 0)
            font->SetHeight(entry.height);
        if (entry.scale != 1)
            font->SetScale(entry.scale);
    }

    void operator()(const SoundResource& sound) const
    {
        *sound.global = SoundManager::LoadSound(sound.path().c_str());
        (*sound.global)->SetVolume(sound.volume);
    }

private:
    PCImage* mAtlas = nullptr;
};

} // namespace

void ResourceGroup::Load()
{
    // The count rises even when the group is already loaded, so each Load needs its own Delete.
    if (mCount++ > 0)
        return;
    // One loader serves the whole list, since mAtlas has to last from one entry to the next.
    Loader loader;
    for (const Resource& resource : mResources)
        std::visit(loader, resource);
}

void ResourceGroup::Delete()
{
    // The zero test comes first, so the count never turns negative. With two users, the first
    // Delete leaves 1 and frees nothing.
    if (mCount == 0 || --mCount > 0)
        return;
    // Backwards, because pieces share the texture of the atlas before them.
    for (auto resource = mResources.rbegin(); resource != mResources.rend(); ++resource)
        std::visit([](const auto& entry) { delete std::exchange(*entry.global, nullptr); }, *resource);
}
