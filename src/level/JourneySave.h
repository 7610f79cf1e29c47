// Saving the journey, which always goes with the profile: from that moment the journey holds the coins that the
// profile carried, so the two files are replaced as one.
#pragma once

class GameApp;
struct SavedGame;

// Writes the journey and the profile, which carries no coins from then on. When they can't be written, the carried
// coins stay and the profile is saved alone. True when the journey was saved.
bool SaveJourneyAndProfile(const SavedGame& journey, const GameApp& app);
