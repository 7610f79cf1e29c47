#include "screens/story/StoryText.h"

#include "framework/Board.h"
#include "framework/GameFile.h"
#include "shell/HiscoreEntry.h"
#include "shell/NameInText.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr std::size_t kLongestHeading = 511;
constexpr std::size_t kLongestBody = 1759;

int ContestNumber(int index)
{
    return IsResult(index) ? index - STORY_FIRST_RESULT + 1 : index;
}

bool IsWeddingPage(const StoryRequest& request)
{
    return request.index == STORY_FINALE && request.page > 1;
}

std::string FileName(const StoryRequest& request)
{
    const std::string contest = std::to_string(ContestNumber(request.index));
    if (request.index == STORY_OPENING)
        return "story0" + std::to_string(request.page);
    if (IsWeddingPage(request))
        return "wedding";
    if (IsResult(request.index) && request.won)
        return "contest" + contest + "_1";
    return (request.relaxed ? "contest_easy" : "contest") + contest + (IsResult(request.index) ? "_2" : "");
}

int HeadingCount(const StoryRequest& request)
{
    if (request.index == STORY_OPENING)
        return request.page == 1 ? 1 : 0;
    if (IsAnnouncement(request.index))
        return 3;
    return IsWeddingPage(request) ? kStoryHeadingCount : 0;
}

std::string ReadTextFile(const std::string& path)
{
    std::string text;
    if (GameFile* file = GameFileOpen(path.c_str(), "r")) {
        while (!GameFileEOF(file))
            text += static_cast<char>(GameFileReadChar(file));
        GameFileClose(file);
    }
    return text;
}

std::string TakeHeading(std::string_view& text)
{
    if (text.starts_with('\n'))
        text.remove_prefix(1);
    const std::string_view line = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    return std::string(line.substr(0, kLongestHeading));
}

std::string FillBody(std::string_view body, const StoryRequest& request)
{
    const std::string& name = request.playerName;
    if (request.index == STORY_OPENING)
        return FillWithName(body, name);

    const int contest = ContestNumber(request.index);
    if (IsResult(request.index) && !request.won)
        return FillWithName(body, name, {50 * contest});

    // An announcement names the rank at stake; a result has already counted its medal.
    const int rank =
        std::clamp(IsResult(request.index) ? request.medals - 1 : request.medals, 0, kJewelerRankCount - 1);
    const int prize = contest == STORY_CASTLE_ANNOUNCEMENT ? 5000 : 250 * contest;
    return FillWithName(body, name, {mJewelerRankings[rank], prize});
}

} // namespace

StoryText ReadStoryText(const StoryRequest& request)
{
    const std::string file = ReadTextFile(Board::GetResourceFolder() + ("data/" + FileName(request) + ".dat"));
    std::string_view rest = file;

    StoryText story;
    for (int i = 0; i < HeadingCount(request); ++i)
        story.headings[i] = TakeHeading(rest);
    if (!rest.empty() && !IsWeddingPage(request)) {
        rest.remove_suffix(1); // the file's closing line break
        story.body = FillBody(rest.substr(0, kLongestBody), request).substr(0, kLongestBody);
    }
    return story;
}
