#pragma once

#include <cstddef>
#include <string>

class GameFile;

enum class EmptyLine { Counts, SkipOne };

// Reads a line of a shipped text file and keeps at most `maxLength` characters of it. Unlike GameFileReadString it sees
// empty lines, and it drops the rest of a long line. At the end of the file the line is empty.
std::string ReadTextLine(GameFile* file, std::size_t maxLength, EmptyLine emptyLine);
