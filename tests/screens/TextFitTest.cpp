// Measures every shipped text in the baked fonts against the room that its balloon or scroll gives it.
#include "framework/PCImage.h"
#include "framework/drawing/WordWrap.h"
#include "screens/MainMenu.h"
#include "screens/ScreenTest.h"
#include "shell/NameInText.h"
#include "shell/Resources.h"

namespace {

// The longest a player can type is 63 letters, and nothing makes them put a blank among them.
const std::string kUnbrokenName(63, 'W');
// A short name, one that can wrap at its blank, and one that cannot wrap at all. The last pointer
// borrows from kUnbrokenName, which must stay defined above it.
const char* const kNames[]{"Al", "Wilhelmina Montgomery", kUnbrokenName.c_str()};

// One wrapped line and the box that its visible letters cover.
struct Line {
    std::string text;
    BRRect box;
};

std::vector<Line> LayOut(const ImageFont& font, std::string_view text, int x, int y, int width, bool centred = false)
{
    std::vector<Line> lines;
    WordWrap wrap(font, text, width);
    for (std::string_view line; wrap.NextLine(line);) {
        // Blanks at the end take no room. For a line of nothing but blanks the search gives npos,
        // and npos + 1 wraps to 0, so its length is 0.
        const int length = font.StringWidth(line.substr(0, line.find_last_not_of(" \n") + 1));
        EXPECT_LT(length, width) << line;
        if (length > 0)
            lines.push_back({std::string(line), {centred ? x + (width - length) / 2 : x, y, length, font.GetHeight()}});
        // An empty line gets no box but still moves the next one down by half a line.
        y += length > 0 ? font.GetHeight() : font.GetHeight() / 2;
    }
    return lines;
}

void ExpectClear(const std::vector<Line>& lines, const std::vector<BRRect>& obstacles)
{
    // Without this, a text that came out empty would pass, having no line to collide.
    EXPECT_FALSE(lines.empty());
    for (const Line& line : lines) {
        for (const BRRect& obstacle : obstacles)
            EXPECT_FALSE(line.box.Intersects(obstacle)) << line.text << " at y " << line.box.y;
        // A percent sign or brace left in the text means a placeholder that was not filled.
        EXPECT_EQ(line.text.find_first_of("%{"), std::string::npos) << line.text;
    }
}

BRRect Below(int y)
{
    // The box starts at y and is 600 high, so it reaches past the canvas and catches a line
    // however far down it runs.
    return {0, y, 800, 600};
}

using Texts = ScreenTest;

struct BalloonRoom {
    PCImage* picture;
    int margins; // left and right of the text together
    bool hasButton;
};

// The level chooses a balloon by the text's length.
BalloonRoom RoomFor(int number, std::size_t length)
{
    const auto among = [number](std::initializer_list<int> numbers) {
        return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
    };
    const bool isTip = number >= 50 && number <= 76;
    // These numbers have a fixed balloon and are settled before the length is looked at.
    if (among({4, 25}))
        return {BALLON_NORMAL, 170, false};
    if (among({32, 33, 35, 36, 37, 38, 39, 84, 85}))
        return {BALLON_WIDE, 183, among({32, 35, 36, 84})};
    if (among({46, 47}))
        return {number == 46 ? BALLON_SMALL : BALLON_MEDIUM, 59, false};

    const bool hasButton = !isTip && !among({3, 5, 6, 7, 31});
    // Without a button a short text gets a small picture: under 20 letters the small one, then the
    // medium one up to 69 letters for a tip or 79 otherwise.
    if (!hasButton && length < (isTip ? 70u : 80u))
        return {length < 20 ? BALLON_SMALL : BALLON_MEDIUM, 59, false};
    // Text 10 has a button and is below 40, so 109 letters still give the medium large balloon and
    // 110 the normal one.
    if (length < (isTip ? 135u : !hasButton ? 140u : number >= 40 ? 105u : 110u))
        return {BALLON_MEDIUM_LARGE, 63, hasButton};
    return {BALLON_NORMAL, 69, hasButton};
}

void ExpectFitsBalloon(int number, const std::string& text)
{
    constexpr int kRim = 22;
    constexpr int kButtonRow = 28;

    // The length is that of the text with the name filled in, so a longer name can move the same
    // lesson to a bigger balloon.
    const BalloonRoom room = RoomFor(number, text.size());
    // A picture 200 high with a button would leave 200 - 44 - 28 = 128 for the text.
    const int height = room.picture->GetHeight() - 2 * kRim - (room.hasButton ? kButtonRow : 0);
    SCOPED_TRACE("text " + std::to_string(number));
    ExpectClear(LayOut(*FONT_AURIOL11, text, 0, 0, room.picture->GetWidth() - room.margins), {Below(height + 1)});
}

TEST_F(Texts, EveryLessonFitsItsBalloon)
{
    FONT_AURIOL11->SetHeight(24); // as in a balloon
    const auto& texts = gGameApp->mTutorialText;
    for (int number = 0; number < GameApp::kTutorialTextCount; ++number) {
        // These three are not shown alone: 48 and 49 are each joined to 18 and measured below.
        if (number == 18 || number == 48 || number == 49)
            continue;
        for (const char* name : kNames)
            ExpectFitsBalloon(number, FillWithName(texts[number], name));
    }
    for (const int second : {48, 49}) {
        // The blank keeps the two halves apart, as they are joined with nothing between them.
        EXPECT_TRUE(texts[second].starts_with(' '));
        ExpectFitsBalloon(18, texts[18] + texts[second]);
    }
}

// "Welcome, Wilhelminabartholo..." and not "....": a cut name ends its sentence with its own dots.
TEST_F(Texts, ANameCutShortEndsItsSentenceWithThreeDots)
{
    const std::string cut = NameInText(kUnbrokenName);
    ASSERT_TRUE(cut.ends_with("WW...")) << cut;
    struct Case {
        const char* text;
        std::string name;
        std::string filled;
    };
    // A name that ends in a dot, cut or not, swallows the dot or dots that follow it in the text,
    // so "J. R." gives "This is J. R. Go." Other marks, such as the exclamation mark and the
    // comma, stay after the cut name.
    const Case cases[]{
        {"Welcome, %s.", kUnbrokenName, "Welcome, " + cut},
        {"Hm. %s. Heard of you.", kUnbrokenName, "Hm. " + cut + " Heard of you."},
        {"It trails off, %s...", kUnbrokenName, "It trails off, " + cut},
        {"Rise and shine, %s! Mostly shine.", kUnbrokenName, "Rise and shine, " + cut + "! Mostly shine."},
        {"Softly, %s, the owls.", kUnbrokenName, "Softly, " + cut + ", the owls."},
        {"100%% yours, %s. Take %d coins.", kUnbrokenName, "100% yours, " + cut + " Take 25 coins."},
        {"Welcome, %s.", "Wilhelmina Montgomery", "Welcome, Wilhelmina Montgomery."},
        {"This is %s. Go.", "J. R.", "This is J. R. Go."},
        {"Welcome, %s.", "Al", "Welcome, Al."},
    };
    for (const auto& [text, name, filled] : cases)
        EXPECT_EQ(FillWithName(text, name, {25}), filled) << text;
}

TEST_F(Texts, TheOpeningKeepsClearOfItsPictures)
{
    // Each page number comes with the boxes that its text must not touch: pictures, if any, and
    // the lower edge of the text's room.
    const std::pair<int, std::vector<BRRect>> pages[]{
        {1, {{383, 283, 215, 150}, Below(438)}},
        {2, {{430, 150, 170, 125}, Below(335)}},
        {3, {Below(290)}},
        {5, {{478, 397, 120, 110}, Below(438)}},
    };
    for (const auto& page : pages) {
        for (const char* name : kNames) {
            const StoryText text = ReadStoryText({.page = page.first, .playerName = name});
            ExpectClear(LayOut(*FONT_AURIOL11, text.body, 240, 130, 320), page.second);
            EXPECT_LT(FONT_AURIOL14->StringWidth(text.headings[0]), 330);
        }
    }
}

TEST_F(Texts, EveryContestFitsItsScrollsAndNamesItsPrize)
{
    constexpr int kLongestRank = 3;
    for (int contest = 1; contest <= 7; ++contest) {
        for (const bool relaxed : {false, true}) {
            for (const char* name : kNames) {
                SCOPED_TRACE("contest " + std::to_string(contest) + " for " + name);
                StoryRequest request{.index = contest, .relaxed = relaxed, .medals = kLongestRank, .playerName = name};
                const StoryText announcement = ReadStoryText(request);
                ExpectClear(LayOut(*FONT_AURIOL11, announcement.body, 235, 165, 330),
                            {{498, 397, 110, 110}, Below(438)});
                // Each of the three headings must come out as exactly one line.
                for (int line = 0; line < 3; ++line)
                    EXPECT_EQ(LayOut(*FONT_AURIOL11, announcement.headings[line], 0, 0, 330).size(), 1u);
                // The prize grows by 250 a contest, so the third must name 750, while the seventh
                // names 5000 and not 1750.
                EXPECT_NE(announcement.body.find(std::to_string(contest == 7 ? 5000 : 250 * contest)),
                          std::string::npos);

                // Indices 8 to 14 are the results of contests 1 to 7.
                request.index += 7;
                request.medals += 1;
                for (const bool won : {false, true}) {
                    request.won = won;
                    // The centred result has less height when the contest is won: it must end
                    // above 243 instead of 270.
                    ExpectClear(LayOut(*FONT_AURIOL11, ReadStoryText(request).body, 200, 110, 400, true),
                                {Below(won ? 243 : 270)});
                }
            }
        }
    }
}

TEST_F(Texts, TheWelcomeKeepsTheNameToOneLineOfThePanel)
{
    constexpr int kPanelWidth = 160;
    struct Case {
        std::string name;
        bool shortened;
    };
    const Case cases[]{{kNames[0], false},
                       {kNames[1], false},
                       {"Maribel Quintero-Vasquez", false},
                       {"Wilhelmina Bartholomew-Featherstonehaugh of Thistlebrook", true},
                       {std::string(63, 'W'), true}};
    for (const Case& c : cases) {
        const FittedName line = MainMenu::WelcomeNameLine(c.name);
        // A name may be shrunk to four fifths at the least; one that is still too long is cut
        // instead.
        EXPECT_GE(line.scale, 0.8f) << c.name;
        FONT_AURIOL12->SetTemporaryScale(line.scale);
        const std::vector<Line> lines = LayOut(*FONT_AURIOL12, line.text, 0, 0, kPanelWidth, true);
        // The font is shared, and the assertion below leaves the test when it fails, so the scale
        // is restored before it.
        FONT_AURIOL12->RestoreScale();
        ASSERT_EQ(lines.size(), 1u) << line.text;
        EXPECT_LE(lines[0].box.width, kPanelWidth) << line.text;
        // Only the start and end of a cut name are fixed: the long Wilhelmina must begin with
        // "Wilhel" and end with "...!", wherever the cut falls.
        if (c.shortened)
            EXPECT_EQ(line.text.substr(0, 6) + line.text.substr(line.text.size() - 4), c.name.substr(0, 6) + "...!");
        else
            EXPECT_EQ(line.text, c.name + "!");
    }
}

TEST_F(Texts, TheWeddingFitsItsScroll)
{
    const auto lines = ReadStoryText({.index = STORY_FINALE, .page = 2}).headings;
    const std::vector<BRRect> obstacles{{558, 498, 148, 66}, Below(570)}; // Continue, and the scroll's edge
    // The wrap width reaches to 108 + 470 = 578, past the button's left edge at 558, so a line
    // beside the button must be shorter than the wrap alone would allow.
    ExpectClear(LayOut(*FONT_AURIOL12, lines[0], 108, 498, 470), obstacles);
    ExpectClear(LayOut(*FONT_AURIOL12, lines[1], 108, 498, 470), obstacles);
    // These three texts share the scroll and are measured as one block, with the empty line before
    // the last taking half a line.
    ExpectClear(LayOut(*FONT_AURIOL12, lines[2] + "\n" + lines[3] + "\n\n" + lines[4], 90, 505, 480, true), obstacles);
}

} // namespace
