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

// The bytes of a pairs file rewritten with new pair lines `nieuw` (each ending in CR LF) over
// the file as it stood (`oud`, its bytes): every comment line of the old file (its first
// character other than a blank is "#") stays byte for byte where it stood, before the pair
// of the line and number it stood before ("A01"; a pair no longer there: before the first
// one after it), a comment after the last pair at the end. Line ends become CR LF.
QByteArray MetCommentaarRegels(const QByteArray& oud, const QByteArray& nieuw);

}  // namespace tlm
