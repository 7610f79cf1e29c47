// Replaces several files of one folder as one: whenever the process dies, the next start finds them all old or all
// new. The journey and the profile go together this way, since the coins that the profile carries move into the
// journey, and a start that saw only one of the two would count them twice or not at all.
//
// The new files are written and synced beside the old ones. Then a small record that names them, with each one's
// length and digest, is written whole; from that moment the new files count. They take the old files' places, and the
// record goes last. A start that finds the record finishes the work before anything reads the files.
#pragma once

#include "framework/GameFile.h"

#include <memory>
#include <string>
#include <vector>

class FileCommit {
public:
    static constexpr char kRecordName[] = "commit.dat";

    // `folder` ends in a separator.
    explicit FileCommit(std::string folder) : mFolder(std::move(folder)) {}

    // A writer for the file `name` of the folder, which the commit keeps; null when it can't be made.
    GameFile* Add(const std::string& name);
    // True once the new files count, even when putting them in place had to be left to the next start. False, with
    // every old file as it was, when any of them could not be written whole.
    bool Commit();

    // Puts in place the files of a commit that a process left half done. Only files that match the record's length
    // and digest move. Run it before anything reads the files of the folder.
    static void Recover(const std::string& folder);

private:
    void Abandon();

    std::string mFolder;
    std::vector<std::unique_ptr<GameFile>> mFiles;
    bool mFailed = false;
};
