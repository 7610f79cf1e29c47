// A board's buttons. The manager owns them, draws them and turns the board's touches into button ids, 0 for none.
// One button is active at a time, from the touch that pressed it to that touch's end.
#pragma once

#include "framework/AlphaButton.h"
#include "framework/LinkedList.h"

class AlphaButtonManager {
public:
    AlphaButtonManager() = default;
    ~AlphaButtonManager() { Clear(); }

    // Later buttons are drawn on top and win the hit test.
    void AddButton(AlphaButton* button) { mButtons.Append(button); }
    // Makes the button, adds it and returns it for setting up.
    AlphaButton* AddButton(int id);
    // A zone is pressed by any touch that lies on it, except touch 0, and reports no click.
    void AddZone(AlphaButton* zone) { mZones.Append(zone); }
    void Remove(AlphaButton* button, bool deleteIt);
    void Remove(int id, bool deleteIt);
    void Clear();

    AlphaButton* GetButton(int id) const;
    bool HasButton(const AlphaButton* button) const;
    bool HasButton(int id) const { return GetButton(id) != nullptr; }
    bool GetButtonTraverser(Traverser<AlphaButton*>& traverser) const;

    // The button pressed or grabbed. A check box toggles here.
    int TouchBegan(int x, int y, unsigned touchId = 0);
    // The active button, while it stays pressed or is dragged.
    int TouchMoved(int x, int y, unsigned touchId = 0);
    // The click, or the slider let go.
    int TouchEnded(int x, int y, unsigned touchId = 0);
    int ButtonTouched(bool pressedOnly) const;
    void Abort();

    void SetDisabled(bool disabled);
    bool IsEnabled() const { return !mDisabled; }
    void DisableAll();
    void EnableAll();

    void UpdateF(float step);
    void Draw(Graphics* g);
    void MoveButtons(int dx, int dy);
    // Moves each button's centre away from a point by the factors.
    void ExpandButtons(float cx, float cy, float sx, float sy);

    LinkedList<AlphaButton*> mButtons;
    LinkedList<AlphaButton*> mZones;
    AlphaButton* mActive = nullptr;
    int mGrabOffset = 0; // from the finger to the dragged thumb, along the track
    bool mDisabled = false;

private:
    void Press(AlphaButton& button, int x, int y);
    void JumpThumb(AlphaButton& slider, int x, int y);
};
