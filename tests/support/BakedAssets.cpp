/*
 * Gives the asset folder that the build passes in as ORMALIS_ASSET_DIR.
 */
#include "support/HeadlessEngine.h"

std::string BakedAssetFolder()
{
    return ORMALIS_ASSET_DIR;
}
