// The story's text files: which one tells a page, and how it is filled in for a player.
#pragma once

#include <array>
#include <string>

// The values in between are the announcements and the results of the seven contests, in order.
enum StoryIndex {
    STORY_MINI_GAME = -1,
    STORY_OPENING = 0,
    STORY_FIRST_ANNOUNCEMENT = 1,
    STORY_CASTLE_ANNOUNCEMENT = 7,
    STORY_FIRST_RESULT = 8,
    STORY_FINALE = 14,
};

inline constexpr int kStoryHeadingCount = 5;

constexpr bool IsAnnouncement(int index)
{
    return index >= STORY_FIRST_ANNOUNCEMENT && index <= STORY_CASTLE_ANNOUNCEMENT;
}

constexpr bool IsResult(int index)
{
    return index >= STORY_FIRST_RESULT;
}

struct StoryRequest {
    int index = STORY_OPENING;
    int page = 1;
    bool won = false; // of a result
    bool relaxed = false;
    int medals = 0;
    std::string playerName; // in the fonts' 8-bit text
};

struct StoryText {
    std::array<std::string, kStoryHeadingCount> headings;
    std::string body;
};

// Empty when the file is missing.
StoryText ReadStoryText(const StoryRequest& request);
