#pragma once
// The member script leden.js for the club's web pages: the members of the chosen groups as
// JavaScript arrays that fill the combo boxes of a page.

#include "Tekst.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace modLedenScript {

struct Naam {
    QString achternaam;  // trimmed
    QString groep;       // group code + subgroup in upper case
    QString key;
    QString naam;        // display name
    QString nbbnr;
    QString tekst() const;  // the five joined by commas: the sort key
};

// Why the member file's content (read from `pad`) cannot give the script: a member line of
// fewer than the file's 18 fields, as a file cut short ends. Empty when it can.
QString LedenFout(const QString& ledenbestand, const QString& pad);
// The group entries of the member file's content (its first line skipped): distinct
// without regard to case, sorted alphabetically.
QStringList Groepen(const QString& ledenbestand);
// The members of the ticked group entries, sorted by surname; partner dummies only with
// `partner`; deceased, nameless and "(naam ontbreekt)" members never.
QList<Naam> Namen(const QString& ledenbestand, const QStringList& aangevinkt, bool partner);
// A member counts as deceased when its status is longer than 4 characters and is a piece of
// the word "OVERLEDEN", in any case.
bool Overleden(const QString& status);
// First name, particle and surname joined by blanks; an empty particle is left out.
QString WeergaveNaam(const QString& voornaam, const QString& tusv, const QString& achternaam);
// The on-screen list: per name "0001  group  key  nbbnr  name" and CR LF.
QString ToonNamen(const QList<Naam>& namen);
// "\u00" and the code in upper-case hexadecimal.
QString Ucode(int code);
// A name as it stands between apostrophes in the script: characters above 160 (Windows-1252)
// as \u00XX, one Windows-1252 cannot hold as \u and its own code ("Ł": \u0141), "\" and
// "'" escaped, line ends left out.
QString ScriptNaam(const QString& naam);
// The whole file leden.js, Windows-1252, CR LF, ending with one empty line.
tlm::Cp1252Codering Script(const QList<Naam>& namen);

}  // namespace modLedenScript
