/*
 * Reads one line by character, consuming its newline and any excess so that the next call starts
 * on the following line.
 */
#include "shell/TextLine.h"

#include "framework/GameFile.h"

std::string ReadTextLine(GameFile* file, std::size_t maxLength, EmptyLine emptyLine)
{
    int next = GameFileReadChar(file);
    // Skips one newline only; a second one gives an empty line.
    if (next == '\n' && emptyLine == EmptyLine::SkipOne)
        next = GameFileReadChar(file);

    std::string line;
    for (; next != '\n' && next != GameFile::kNoCharacter; next = GameFileReadChar(file)) {
        if (line.size() < maxLength)
            line += static_cast<char>(next);
    }
    return line;
}
