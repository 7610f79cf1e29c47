/*
 * Feeds each reader its sample whole, halved and empty, then replays the saved regression files
 * through the reader that each file name selects. One started game serves a whole test, so a
 * reader also meets the state that earlier inputs left behind.
 */
#include "framework/GameFile.h"
#include "fuzz/Readers.h"

#include <filesystem>
#include <gtest/gtest.h>

// What these two guard against is a crash, a hang or a sanitizer's report.

TEST(Readers, TakeASoundInputAndTheSameCutShort)
{
    GameDriver game;
    ASSERT_TRUE(game.Start());
    for (const Reader& reader : EveryReader()) {
        const auto sample = reader.sample();
        ASSERT_FALSE(sample.empty()) << reader.name;
        for (const size_t length : {sample.size(), sample.size() / 2, size_t{0}})
            reader.readAndUse(game, std::span(sample).first(length));
        // Seeds are only built here, not read back.
        for (const auto& seed : reader.seeds(game))
            ASSERT_FALSE(seed.empty()) << reader.name;
    }
}

TEST(Readers, SurviveTheInputsThatOnceBrokeThem)
{
    GameDriver game;
    ASSERT_TRUE(game.Start());
    for (const auto& file : std::filesystem::directory_iterator(ORMALIS_REGRESSIONS)) {
        const Reader* reader = FindReader(file.path().filename().string());
        ASSERT_NE(reader, nullptr) << file.path();
        reader->readAndUse(game, ReadWholeFile(file.path()));
    }
}
