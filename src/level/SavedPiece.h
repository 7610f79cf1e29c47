// A piece of the jewel case, with its cells, as the saved game stores it.
#pragma once

#include <memory>

class ByteReader;
class ByteWriter;
class Grid;

struct SavedPiece {
    // Null when the record holds no piece, or a damaged one. If even its length cannot be trusted, the reader fails.
    static std::unique_ptr<Grid> Read(ByteReader& reader);
    // `piece` may be null.
    static void Write(ByteWriter& writer, const Grid* piece);
};
