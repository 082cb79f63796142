#pragma once
// The pairs file of a session (Spelers.txt) or a competition round (RondeSpelers.txt): one
// pair a line, "A01 100001 - 100002"; "#" starts a comment anywhere on a line. Read the
// same way by every program.

#include <QString>
#include <QStringList>

namespace tlm {

// The pair entries of the file's text, read item by item (an item ends at a comma or a
// line end): comments cut off, blanks around dropped, empty entries left out.
QStringList PaarItems(const QString& inhoud);

}  // namespace tlm
