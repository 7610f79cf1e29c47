#include "fuzz/Readers.h"

#include "framework/BoardScene.h"
#include "framework/ByteStream.h"
#include "framework/GameFile.h"
#include "framework/Graphics.h"
#include "framework/Layout.h"
#include "level/GameBoard.h"
#include "level/TutorialSteps.h"
#include "platform/Downloads.h"
#include "platform/RateManager.h"
#include "platform/SettingsStore.h"
#include "screens/HighScores.h"
#include "shell/GameApp.h"
#include "support/Monkey.h"
#include "support/Staging.h"

#include <filesystem>

namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr int kSampleLevel = 9;
constexpr char kLevelFile[] = "data/level09.dat";
constexpr char kLevelTable[] = "data/levels.dat";
constexpr char kTutorialFile[] = "data/tutorial.dat";

std::string Stored(const char* name)
{
    return Board::GetDataFolder() + std::string(name);
}

std::vector<std::uint8_t> AsBytes(std::string_view text)
{
    return {text.begin(), text.end()};
}

// Back to the title screen and its music, with no popup left over from the last input. From here on frames are not
// drawn: each reader draws once where what it loaded shows, since drawing every frame would cost most of the time.
void StartAfresh(GameDriver& game)
{
    std::srand(1);
    game.mOptions.drawEveryFrame = false;
    Board::PopAllBoards(true);
    gGameApp->MapToMainMenu();
    game.Frame();
    game.mLog.clear();
    game.mAudio.mPlayed.clear();
    game.mJava.mCalls.clear();
    gPlayerProfile.clear();
    StageJourney(RichJourney(kSampleLevel, GAME_MODE_NORMAL));
}

void Visit(GameDriver& game, void (GameApp::*screenSwitch)())
{
    (gGameApp->*screenSwitch)();
    game.Frames(2);
    game.Draw();
}

// Opens the journey's level, runs its intro undrawn, moves the jewel case's pieces onto the jewelry, lets the monkey
// play a little, and saves what came of it; the level is drawn as it opens and as it is left.
void PlayAndSave(GameDriver& game)
{
    constexpr int kMostIntroFrames = 400, kPlayedFrames = 60;
    gGameApp->StoryToBoard();
    game.RunUntil(
        [] {
            const auto* board = GameDriver::Top<GameBoard>();
            return !board || board->mLevelBroken ||
                   (board->mIntroPhase == INTRO_OVER && GameDriver::TransitionIsIdle());
        },
        kMostIntroFrames);
    game.Draw();
    // A drag may end the level, so the board is looked up afresh for each slot.
    for (size_t slot = 0;; ++slot) {
        const auto* board = GameDriver::Top<GameBoard>();
        if (!board || slot >= board->mJewelCase.size())
            break;
        const BRRect place = board->mJewelCase[slot].mRect;
        game.Drag(place.x + 20, place.y + 20, 400, 340);
    }
    Monkey(game, 1).Play(kPlayedFrames);
    game.Draw();
    if (auto* board = GameDriver::Top<GameBoard>(); board && !board->mLevelBroken)
        board->SaveGame();
}

void UseSavedGame(GameDriver& game, Bytes bytes)
{
    const auto journey = SavedGame::FromBytes(bytes);
    if (!journey)
        return;
    StartAfresh(game);
    WriteWholeFile(SavedGame::Path(), bytes);
    Visit(game, &GameApp::MainMenuToMap);
    gGameApp->MapToJewelStore(std::min(journey->mLevel, kLevelCount));
    game.Frames(2);
    game.Draw();
    PlayAndSave(game);
}

void UseProfile(GameDriver& game, Bytes bytes)
{
    StartAfresh(game);
    WriteWholeFile(Stored("profile.dat"), bytes);
    gGameApp->loadProfiles();
    for (const auto screenSwitch : {&GameApp::MapToMainMenu, &GameApp::MainMenuToMap, &GameApp::StoryToHiddenJewels,
                                    &GameApp::MainMenuToBoard, &GameApp::StoryToBoard})
        Visit(game, screenSwitch);
    gGameApp->BoardToHighScores(HIGH_SCORES_AFTER_GAME_OVER, 1000, GAME_MODE_NORMAL, 1, kSampleLevel);
    game.Frames(90);
    game.Draw();
}

void UseSettings(GameDriver& game, Bytes bytes)
{
    WriteWholeFile(Stored("ud.bin"), bytes);
    Board::LoadVolumes();
    Board::SaveVolumes();
    game.mLog.clear();
}

void UseRatingCounters(GameDriver&, Bytes bytes)
{
    WriteWholeFile(Stored("rd.bin"), bytes);
    RateManager::Unload();
    RateManager::Update();
    RateManager::IncPlayTime();
    RateManager::TimeForDialog() ? RateManager::RateLater() : RateManager::DontRate();
}

void UseLevel(GameDriver& game, Bytes bytes)
{
    StartAfresh(game);
    game.mFiles.ReplaceAsset(kLevelFile, bytes);
    PlayAndSave(game);
}

// The game reads its tables once at start, and every screen after that relies on them. So a fuzzed table is put
// away again once it has been used, and the readers after it meet the game as it ships.
void PutBackShipped(GameDriver& game, const char* path)
{
    std::filesystem::remove(game.mFiles.ReplacementFolder() + path);
}

// The map shows every record, the store builds its grids on one, and the level plays by it; a fresh profile takes
// its best values from the table.
void UseLevelTable(GameDriver& game, Bytes bytes)
{
    StartAfresh(game);
    game.mFiles.ReplaceAsset(kLevelTable, bytes);
    gGameApp->mBestValue = {};
    gGameApp->LoadLevelData();
    Visit(game, &GameApp::MainMenuToMap);
    gGameApp->MapToJewelStore(kSampleLevel);
    game.Frames(2);
    game.Draw();
    PlayAndSave(game);
    PutBackShipped(game, kLevelTable);
    gGameApp->mBestValue = {};
    gGameApp->LoadLevelData();
}

struct Lesson {
    int step;
    int level; // where it is given
};
// The lessons that come as a level opens, and three on the tools that the journey carries.
constexpr Lesson kLessons[]{
    {STEP_WELCOME, 1},  {STEP_BONUS_METER, 2}, {STEP_LEVEL_3, 3},        {STEP_LEVEL_4, 4},
    {STEP_LEVEL_5, 5},  {STEP_CONTEST, 6},     {STEP_LEVEL_7, 7},        {STEP_FILLER, 9},
    {STEP_POLISHER, 9}, {STEP_CARVER, 9},      {STEP_CARVE_JEWELRY, 12},
};

// A player who has taken every lesson but the one that the input's last byte chooses: the map greets them at its
// level, and the fairy gives that lesson as the level is played.
void UseTutorial(GameDriver& game, Bytes bytes)
{
    StartAfresh(game);
    game.mFiles.ReplaceAsset(kTutorialFile, bytes);
    gGameApp->LoadTutorial();
    const Lesson lesson = kLessons[(bytes.empty() ? 0 : bytes.back()) % std::size(kLessons)];
    StageJourney(RichJourney(lesson.level, GAME_MODE_NORMAL));
    gPlayerProfile.mShowTutorials = true;
    std::fill_n(gPlayerProfile.mHints.begin(), GameApp::kTutorialStepCount, 1);
    gPlayerProfile.mHints[lesson.step] = 0;
    gGameApp->saveProfiles();
    gGameApp->MainMenuToMap();
    game.Frames(60);
    game.Draw();
    PlayAndSave(game);
    PutBackShipped(game, kTutorialFile);
    gGameApp->LoadTutorial();
}

void UseAtlasList(GameDriver& game, Bytes bytes)
{
    game.mFiles.ReplaceAsset("fuzzed.xml", bytes);
    PCImage atlas("loading_atlas.png", 0, true);
    atlas.LoadAtlas("fuzzed.xml", true);
    PCImage piece(&atlas, 0);
    piece.SetCols(3, true);
    Board::GetBoardScene()->getGraphics()->DrawImageCel(&piece, piece.GetCelWidth(), piece.GetHeight(), 2);
    game.mLog.clear();
}

// The same bytes serve as the glyph file and as the settings file.
void UseFont(GameDriver& game, Bytes bytes)
{
    game.mFiles.ReplaceAsset("fuzzed.fnt", bytes);
    game.mFiles.ReplaceAsset("fuzzed.txt", bytes);
    ImageFont withKerning("fuzzed.fnt", true);
    ImageFont font("fuzzed.fnt", "fonts/Auriol12.png", true);
    Graphics* g = Board::GetBoardScene()->getGraphics();
    g->SetFont(&font);
    g->WriteStringWordWrapped("A ring,\nand a \xE9t\xE9 brooch", 10, 10, 60, ALIGN_CENTER);
    g->SetFont(nullptr);
    game.mLog.clear();
}

// A reference size, one guide each way, one picture, and one element that shows it.
std::vector<std::uint8_t> SampleLayout()
{
    ByteWriter writer;
    const auto numbers = [&](std::initializer_list<int> values) {
        for (const int value : values)
            writer.Int32(value);
    };
    const auto text = [&](std::string_view value) {
        writer.Int32(value.size());
        writer.Text(value);
    };
    numbers({400, 400, 1, 50, 1, 30, 1});
    text("tool_glow.png");
    numbers({1});
    text("tool_glow.png");
    numbers({10, 20});
    text("glow");
    text("Shine");
    return writer.Bytes();
}

void UseLayout(GameDriver& game, Bytes bytes)
{
    game.mFiles.ReplaceAsset("fuzzed.layout", bytes);
    Layout layout("fuzzed.layout", bytes.empty() ? 0 : bytes.back(), true);
    layout.Translate(5, 5);
    layout.Draw(Board::GetBoardScene()->getGraphics());
    game.mLog.clear();
}

void UseStory(GameDriver& game, Bytes bytes)
{
    StartAfresh(game);
    game.mFiles.ReplaceAsset("data/contest1.dat", bytes);
    gGameApp->MapToStory(1, 0);
    game.Frames(60);
    game.Draw();
    game.Tap(400, 300);
    game.Frames(60);
    game.Draw();
}

void UseHttpAnswer(GameDriver& game, Bytes bytes)
{
    const std::string text(bytes.begin(), bytes.end());
    game.mJava.mResults["hasConnection"] = true;
    FetchServerDateAndTime();
    UpdateDownloads();
    game.mHttp.AnswerOldest({302, text});
    if (game.mHttp.mWaiting.empty()) {
        FetchServerDateAndTime();
        UpdateDownloads();
    }
    game.mHttp.AnswerOldest({200, "", text});
    game.mJava.mCalls.clear();
}

using Inputs = std::vector<std::vector<std::uint8_t>>;

// The shipped assets in `folder` whose names start and end so. Empty ones add nothing.
Inputs Shipped(const std::string& folder, std::string_view start, std::string_view end)
{
    Inputs found;
    for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(BakedAssetFolder()) / folder)) {
        const std::string name = file.path().filename().string();
        if (name.starts_with(start) && name.ends_with(end) && file.file_size() > 0)
            found.push_back(ReadWholeFile(file.path().string()));
    }
    return found;
}

Inputs NoMoreSeeds(GameDriver&)
{
    return {};
}

// Journeys at their start, middle and end in each mode, and one that a level has saved after play.
Inputs SavedGameSeeds(GameDriver& game)
{
    Inputs found;
    for (const int level : {1, 2, 12, 23, 40, 61, kLevelCount})
        for (int mode = 0; mode < kGameModeCount; ++mode)
            found.push_back(RichJourney(level, mode).ToBytes());
    found.push_back(SavedGame{}.ToBytes());
    UseSavedGame(game, found.front());
    found.push_back(ReadWholeFile(SavedGame::Path()));
    return found;
}

// The profile as a played level, a mini-game and the high scores leave it.
Inputs ProfileSeeds(GameDriver& game)
{
    Inputs found;
    UseSavedGame(game, RichJourney(kSampleLevel, GAME_MODE_INTENSE).ToBytes());
    found.push_back(ReadWholeFile(Stored("profile.dat")));
    UseProfile(game, found.back());
    found.push_back(ReadWholeFile(Stored("profile.dat")));
    return found;
}

Inputs SettingsSeeds(GameDriver&)
{
    UDSetInteger("musvol", 3);
    UDSetInteger("sfxvol", 70);
    return {ReadWholeFile(Stored("ud.bin"))};
}

Inputs RatingSeeds(GameDriver&)
{
    Inputs found;
    for (const auto answer : {&RateManager::RateLater, &RateManager::DontRate, &RateManager::DidRate}) {
        answer();
        found.push_back(ReadWholeFile(Stored("rd.bin")));
    }
    return found;
}

Inputs FontSeeds(GameDriver&)
{
    Inputs found = Shipped("fonts", "", ".fnt");
    std::ranges::move(Shipped("fonts", "", ".txt"), std::back_inserter(found));
    return found;
}

// The shipped file as it is, and with Windows line ends.
Inputs ShippedAndCrLf(const char* path)
{
    const std::vector<std::uint8_t> shipped = ReadWholeFile(path);
    std::vector<std::uint8_t> crLf;
    for (const std::uint8_t byte : shipped) {
        if (byte == '\n')
            crLf.push_back('\r');
        crLf.push_back(byte);
    }
    return {shipped, crLf};
}

Inputs StorySeeds(GameDriver&)
{
    Inputs found = Shipped("data", "contest", ".dat");
    for (const char* start : {"story", "wedding"})
        std::ranges::move(Shipped("data", start, ".dat"), std::back_inserter(found));
    return found;
}

const Reader kReaders[]{
    {"save", [] { return RichJourney(kSampleLevel, GAME_MODE_NORMAL).ToBytes(); }, SavedGameSeeds, UseSavedGame},
    {"profile",
     [] { return StageJourney(RichJourney(kSampleLevel, GAME_MODE_NORMAL)), ReadWholeFile(Stored("profile.dat")); },
     ProfileSeeds, UseProfile},
    {"settings", [] { return ReadWholeFile(Stored("ud.bin")); }, SettingsSeeds, UseSettings},
    {"rating", [] { return ReadWholeFile(Stored("rd.bin")); }, RatingSeeds, UseRatingCounters},
    {"level", [] { return ReadWholeFile(kLevelFile); }, [](GameDriver&) { return Shipped("data", "level", ".dat"); },
     UseLevel},
    {"atlas", [] { return ReadWholeFile("loading_atlas.xml"); }, [](GameDriver&) { return Shipped("", "", ".xml"); },
     UseAtlasList},
    {"font",
     [] {
         return AsBytes("char id=65 x=1 y=2 width=9 height=9 xoffset=0 yoffset=1 xadvance=9\nkerning first=65 "
                        "second=66 amount=1\nscale 80\nheight 9\n");
     },
     FontSeeds, UseFont},
    {"layout", SampleLayout, NoMoreSeeds, UseLayout},
    {"story", [] { return ReadWholeFile("data/contest1.dat"); }, StorySeeds, UseStory},
    {"http", [] { return AsBytes("20240105 134501\r\nLocation: http://example.org/\r\n"); }, NoMoreSeeds,
     UseHttpAnswer},
    {"levels", [] { return ReadWholeFile(kLevelTable); }, [](GameDriver&) { return ShippedAndCrLf(kLevelTable); },
     UseLevelTable},
    {"tutorial", [] { return ReadWholeFile(kTutorialFile); }, [](GameDriver&) { return ShippedAndCrLf(kTutorialFile); },
     UseTutorial},
};

} // namespace

std::span<const Reader> EveryReader()
{
    return kReaders;
}

const Reader* FindReader(std::string_view name)
{
    for (const Reader& reader : kReaders) {
        const std::string_view readerName = reader.name;
        if (name == readerName || name.starts_with(std::string(readerName) + "-"))
            return &reader;
    }
    return nullptr;
}
