// The resource groups that one board has taken. It gives back exactly those when it goes.
#pragma once

#include <vector>

struct GroupFunctions {
    void (*load)();
    void (*release)();
};

class HeldGroups {
public:
    HeldGroups() = default;
    HeldGroups(const HeldGroups&) = delete;
    HeldGroups& operator=(const HeldGroups&) = delete;

    ~HeldGroups()
    {
        for (const GroupFunctions& group : mHeld)
            group.release();
    }

    void Take(GroupFunctions group)
    {
        group.load();
        mHeld.push_back(group);
    }

private:
    std::vector<GroupFunctions> mHeld;
};
