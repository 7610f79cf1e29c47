// An invisible board over the title screen that keeps touches from it until consent is settled, then pops itself.
#pragma once

#include "framework/Board.h"

enum ConsentBoardState { CONSENT_DONE = 0, CONSENT_WAIT_AGE = 1, CONSENT_WAIT_RESULT = 2 };

class NewConsentBoard : public Board {
public:
    NewConsentBoard();

    Board* UpdateF(float step) override;

private:
    void RequestConsent();

    ConsentBoardState mState = CONSENT_WAIT_AGE;
};
