#pragma once

// Placeholder until the how-to-use window lands.
class frmUse
{
public:
    static void showInstance() {}
    static void closeInstance() {}
};
