// One named rectangle of an atlas picture.
#pragma once

#include "framework/FRect.h"

#include <string>

struct AtlasPiece {
    AtlasPiece() = default;
    AtlasPiece(std::string pieceName, FRect pieceRect)
        : name(std::move(pieceName)), rect(pieceRect), celWidth(int(rect.width)), celHeight(int(rect.height))
    {
    }

    void SetCols(int n)
    {
        cols = std::max(n, 1);
        celWidth = int(rect.width / float(cols));
    }
    void SetRows(int n)
    {
        rows = std::max(n, 1);
        celHeight = int(rect.height / float(rows));
    }

    // In the atlas's pixels; the whole piece for a cel outside the grid.
    FRect GetCelRect(int n) const { return n < 0 ? rect : GetCelRect(n % cols, n / cols); }
    FRect GetCelRect(int col, int row) const
    {
        const bool inside = col >= 0 && col < cols && row >= 0 && row < rows;
        return inside ? FRect(col * celWidth, row * celHeight, celWidth, celHeight).Moved(rect.x, rect.y) : rect;
    }

    std::string name;
    FRect rect;
    int cols = 1;
    int rows = 1;
    int celWidth = 0;
    int celHeight = 0;
};
