#pragma once

#include "libraryslot.h"

#include <QList>

// A command of the library panel as it is saved. The file may have changed
// since the user gave the command (another window on the same file), so a
// command is applied to the slots the file holds at the moment of the save,
// not to the slots shown when it was given.
struct LibraryCommand
{
    enum class Kind {
        Add,        // fills the next free slot with `slot`
        Delete,     // removes the slot holding `slot`, looked for at `place` first
        Initialise, // empties every slot
        Rewrite,    // changes nothing: writes the slots the file holds again
        AddSeveral, // fills the free slots with the colours of `several` no slot holds
    };

    Kind kind = Kind::Rewrite;
    LibrarySlot slot;
    int place = -1;
    QList<quint32> several;  // packed colours, as ColorCodes::ColorValue makes them
};
