#pragma once
// Moving files and folders to the desktop's Trash, as the freedesktop.org Trash
// standard lays it out: the item goes into the trash's files/ folder and an
// information file (original path, deletion date) into info/, the information file made
// first and atomically. An item on the file system of the user's data folder goes to the
// home trash ($XDG_DATA_HOME/Trash); one elsewhere to its volume's .Trash/$uid (an
// administrator's sticky .Trash) or .Trash-$uid. Every folder is made when missing, for
// the user alone. An item that no trash on its own file system takes is refused, never
// copied across: nothing is deleted then.
#include "common/FileOperations.h"

namespace tz::files {

// TRASHED, when given, receives the item's path inside the trash.
Result moveToTrash(const QString& path, QString* trashed = nullptr);

}   // namespace tz::files
