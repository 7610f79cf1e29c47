#pragma once

// Runs the field lists of the profile file over an open file. A list is a callable that takes either kind of stream.

#include "framework/ByteStream.h"
#include "framework/GameFile.h"

#include <algorithm>

// False when the file ends within the list. Nothing is left to read then, so no later field is read out of step.
template <class FieldList>
bool ReadFields(GameFile* file, FieldList fields)
{
    const auto bytes = file->Rest();
    ByteReader reader(bytes);
    fields(reader);
    file->Step(static_cast<int>(bytes.size() - (reader.Ok() ? reader.Remaining() : 0)));
    return reader.Ok();
}

template <class FieldList>
bool WriteFields(GameFile* file, FieldList fields)
{
    ByteWriter writer;
    fields(writer);
    return GameFileWrite(writer.Bytes().data(), 1, static_cast<int>(writer.Bytes().size()), file);
}

// Brings a count from a damaged file into range. The default limit leaves room to add to it.
inline void ClampCount(int& count, int limit = 1'000'000'000)
{
    count = std::clamp(count, 0, limit);
}
