#pragma once

// Placeholder until the version window lands.
class frmVersion
{
public:
    static void showInstance() {}
    static void closeInstance() {}
};
